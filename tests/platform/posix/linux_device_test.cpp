/*
 * Feeds LinuxDevice's static functions fixed text, so product names, routing tables and link
 * states are checked without depending on the machine that runs the tests. The route rows are
 * shared constants that two tests join into whole tables for HasDefaultRoute. The last two tests
 * build a real LinuxDevice instead, and so compare no exact machine values.
 */
#include <gtest/gtest.h>

#include "platform/posix/LinuxDevice.h"

namespace tritile::platform {
namespace {

TEST(LinuxDeviceTest, ModelIsTheTrimmedProductNameOrDesktop) {
  EXPECT_EQ(LinuxDevice::ModelFromProductName("ThinkPad X1 Carbon Gen 9\n"),
            "ThinkPad X1 Carbon Gen 9");
  EXPECT_EQ(LinuxDevice::ModelFromProductName("  Standard PC (Q35 + ICH9, 2009) \n"),
            "Standard PC (Q35 + ICH9, 2009)");
  EXPECT_EQ(LinuxDevice::ModelFromProductName(""), "Desktop");
  EXPECT_EQ(LinuxDevice::ModelFromProductName(" \n"), "Desktop");
}

constexpr const char* kIpv4Heading =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// A zero destination with a zero mask matches every address, which makes this the default route.
// Flags 0003 combine the up bit (1) and the gateway bit (2).
constexpr const char* kIpv4Default = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
// Mask 00FFFFFF covers 24 bits, so this row reaches one subnet only; flags 0001 mean up, without a
// gateway.
constexpr const char* kIpv4Subnet = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
// The IPv6 table has no heading row. Destination and prefix length come first, the flags are the
// last number, and the interface name ends the row.
constexpr const char* kIpv6Default =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n";
// The kernel's own reject route on loopback, present on every machine.
constexpr const char* kIpv6LoopbackReject =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";
// The prefix length is hexadecimal: 40 is 64 bits, hence a subnet and not a default route.
constexpr const char* kIpv6Subnet =
    "fd000000000000000000000000000000 40 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 00000100 00000001 00000000 00000001     eth0\n";

TEST(LinuxDeviceTest, ReachableOnlyWithADefaultRouteThatIsUp) {
  const std::string heading = kIpv4Heading;
  struct Case {
    const char* what;
    std::string ipv4;
    std::string ipv6;
    bool reachable;
  };
  // The down case carries flags 0002, a gateway without the up bit, while the loopback case is up
  // but runs over lo. In the IPv6 case the subnet row comes first, so the search must go on past a
  // row that does not match.
  const Case cases[] = {
      {"IPv4 default route", heading + kIpv4Subnet + kIpv4Default, kIpv6LoopbackReject, true},
      {"IPv6 default route only", heading, std::string(kIpv6Subnet) + kIpv6Default, true},
      {"local subnets only", heading + kIpv4Subnet, std::string(kIpv6Subnet) + kIpv6LoopbackReject,
       false},
      {"default route that is down", heading + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000",
       "", false},
      {"default route over loopback", heading + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000",
       "", false},
      {"no tables readable", "", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LinuxDevice::HasDefaultRoute(c.ipv4, c.ipv6), c.reachable) << c.what;
  }
}

// A default route stays in the table when the cable is pulled or the
// wireless drops: the link's own state decides then.
TEST(LinuxDeviceTest, ADefaultRouteCountsOnlyOverALinkThatIsUp) {
  const std::string ipv4 = std::string(kIpv4Heading) + kIpv4Default;
  // The callback answers whether a link is up. It refuses just eth0, the interface of both default
  // rows, so the link check alone turns the result to false.
  const auto linkDown = [](const std::string& link) { return link != "eth0"; };
  EXPECT_FALSE(LinuxDevice::HasDefaultRoute(ipv4, "", linkDown));
  EXPECT_FALSE(LinuxDevice::HasDefaultRoute("", kIpv6Default, linkDown));
  EXPECT_TRUE(LinuxDevice::HasDefaultRoute(ipv4, "", [](const std::string&) { return true; }));
  // An unknown or empty state counts as up, so a link that does not report its state is not taken
  // for offline.
  for (const char* up : {"up\n", "unknown\n", ""}) EXPECT_TRUE(LinuxDevice::LinkStateIsUp(up)) << up;
  for (const char* down : {"down\n", "dormant\n", "lowerlayerdown\n"}) {
    EXPECT_FALSE(LinuxDevice::LinkStateIsUp(down)) << down;
  }
}

TEST(LinuxDeviceTest, OfflineByRequestWhateverTheTablesSay) {
  LinuxDevice device;
  device.ForceOffline();
  EXPECT_FALSE(device.IsInternetReachable());
}

TEST(LinuxDeviceTest, AnswersAreNeverEmptyOnThisMachine) {
  const LinuxDevice device;
  EXPECT_FALSE(device.SystemLanguage().empty());
  EXPECT_FALSE(device.DeviceModel().empty());
  EXPECT_FALSE(device.OperatingSystem().empty());
}

}  // namespace
}  // namespace tritile::platform
