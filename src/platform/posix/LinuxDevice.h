#pragma once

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
  // that is up. It cannot promise that the internet answers, but a machine
  // without such a route certainly does not reach it.
  bool IsInternetReachable() const override;

  // The parts that read text, for tests.
  // The product name as read from the firmware tables, trimmed; "Desktop"
  // when it is missing or blank.
  static std::string ModelFromProductName(std::string_view productName);
  // Whether /proc/net/route (IPv4) or /proc/net/ipv6_route text holds a
  // default route that is up and not a reject route, on an interface other
  // than loopback.
  static bool HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes);

 private:
  std::string language_;
  std::string model_;
  std::string operatingSystem_;
};

}  // namespace tritile::platform
