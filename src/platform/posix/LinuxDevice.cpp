/*
 * Answers questions about the machine from the environment, uname and the kernel's text files. The
 * constructor fills in the fixed answers, while reachability reads the routing tables at each call
 * and hands them to HasDefaultRoute, which asks back about the links of candidate routes. The
 * parsing works on plain text, apart from the file reading.
 */
#include "platform/posix/LinuxDevice.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/posix/LocaleLanguage.h"

namespace tritile::platform {

namespace {

constexpr unsigned long kRouteUp = 0x0001;
constexpr unsigned long kRouteReject = 0x0200;

// A file that cannot be opened gives an empty string, which the callers take as no routes, an
// unknown model or a link without a stated state.
std::string ReadFile(const char* path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> Fields(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> fields;
  for (std::string field; stream >> field;) fields.push_back(field);
  return fields;
}

// Text without leading hex digits gives 0, so a route with unreadable flags does not count as up.
unsigned long Hex(const std::string& text) {
  return std::strtoul(text.c_str(), nullptr, 16);
}

// Whether `onRow` holds for some row of a routing table, given its fields.
template <class OnRow>
bool AnyRow(std::string_view table, OnRow&& onRow) {
  std::istringstream lines{std::string(table)};
  for (std::string line; std::getline(lines, line);) {
    if (onRow(Fields(line))) return true;
  }
  return false;
}

}  // namespace

LinuxDevice::LinuxDevice()
    : language_(LanguageFromLocale(
          MessagesLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")))),
      model_(ModelFromProductName(ReadFile("/sys/devices/virtual/dmi/id/product_name"))) {
  utsname names{};
  operatingSystem_ =
      uname(&names) == 0 ? std::string(names.sysname) + " " + names.release : std::string("Linux");
}

bool LinuxDevice::IsInternetReachable() const {
  if (forcedOffline_) return false;
  return HasDefaultRoute(ReadFile("/proc/net/route"), ReadFile("/proc/net/ipv6_route"),
                         [](const std::string& link) {
                           // Names come from the kernel's own table; one with a
                           // slash could not name a link.
                           if (link.find('/') != std::string::npos) return false;
                           return LinkStateIsUp(
                               ReadFile(("/sys/class/net/" + link + "/operstate").c_str()));
                         });
}

bool LinuxDevice::LinkStateIsUp(std::string_view operstate) {
  const std::size_t end = operstate.find_last_not_of(" \t\r\n");
  // The kernel ends the state with a newline: for "up\n" the last kept index is 1, and the first
  // two characters remain.
  const std::string_view state = end == std::string_view::npos ? "" : operstate.substr(0, end + 1);
  return state.empty() || state == "up" || state == "unknown";
}

std::string LinuxDevice::ModelFromProductName(std::string_view productName) {
  const std::size_t first = productName.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return "Desktop";
  const std::size_t last = productName.find_last_not_of(" \t\r\n");
  // Inner spaces stay: " My PC\n" has first 1 and last 5, so five characters are kept.
  return std::string(productName.substr(first, last - first + 1));
}

bool LinuxDevice::HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes,
                                  const std::function<bool(const std::string&)>& linkUp) {
  auto up = [&](const std::string& link) { return !linkUp || linkUp(link); };
  // IPv4 rows: Iface Destination Gateway Flags ...; the first is a heading.
  const bool ipv4 = AnyRow(ipv4Routes, [&](const std::vector<std::string>& f) {
    // The size test comes first, since a short or blank row has no f[3] to read.
    if (f.size() < 4 || f[0] == "Iface" || f[0] == "lo") return false;
    const unsigned long flags = Hex(f[3]);
    // A destination of all zeros is the default route. Flags "0003" pass, as bit 0x0001 is set and
    // 0x0200 is not; "0201" fails. The link is asked last, so its state file is read only for rows
    // that otherwise qualify.
    return f[1] == "00000000" && (flags & kRouteUp) && !(flags & kRouteReject) && up(f[0]);
  });
  if (ipv4) return true;
  // IPv6 rows: destination, prefix length, source, prefix length, next hop,
  // metric, references, use, flags, interface.
  return AnyRow(ipv6Routes, [&](const std::vector<std::string>& f) {
    if (f.size() < 10 || f[9] == "lo") return false;
    const unsigned long flags = Hex(f[8]);
    // Both the zero prefix length and the 32 zero digits are needed, because a longer prefix on
    // the zero address is not a default route.
    return f[1] == "00" && f[0] == std::string(32, '0') && (flags & kRouteUp) &&
           !(flags & kRouteReject) && up(f[9]);
  });
}

}  // namespace tritile::platform
