#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/services/Device.h"

namespace tritile::platform {

// The desktop machine: the language of its locale, the product name of its
// board (or "Desktop"), the kernel's name and release. Language, model and
// system are read once at construction; they do not change while the game
// runs. Reachability is read anew at every question.
class LinuxDevice final : public engine::Device {
 public:
  LinuxDevice();

  std::string SystemLanguage() const override { return language_; }
  std::string DeviceModel() const override { return model_; }
  std::string OperatingSystem() const override { return operatingSystem_; }
  // True while the routing tables have a default route over an interface
  // whose link is up, and the game was not told to play offline. Only the
  // kernel's own tables are read: nothing is sent anywhere. It cannot
  // promise that the internet answers, but a machine without such a route
  // certainly does not reach it.
  bool IsInternetReachable() const override;
  // From now on the device answers "no network" (the game's --offline).
  void ForceOffline() { forcedOffline_ = true; }

  // The parts that read text, for tests.
  // The product name as read from the firmware tables, trimmed; "Desktop"
  // when it is missing or blank.
  static std::string ModelFromProductName(std::string_view productName);
  // Whether /proc/net/route (IPv4) or /proc/net/ipv6_route text holds a
  // default route that is up and not a reject route, on an interface other
  // than loopback whose link `linkUp` says is up (every link, without it).
  static bool HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes,
                              const std::function<bool(const std::string&)>& linkUp = {});
  // A link counts as up unless its operstate says otherwise: "up", and
  // "unknown" (what tunnels and some virtual links report) or an
  // unreadable state, are up; "down", "dormant", "lowerlayerdown" and the
  // like are not.
  static bool LinkStateIsUp(std::string_view operstate);

 private:
  std::string language_;
  std::string model_;
  std::string operatingSystem_;
  bool forcedOffline_ = false;
};

}  // namespace tritile::platform
