/*
 * Holds plain values that the setters replace and the Device overrides read back, so a change
 * shows at the next query.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/services/Device.h"

namespace tritile::platform {

// A device whose every answer a test sets. It starts as an English desktop
// with a network.
class FakeDevice final : public engine::Device {
 public:
  std::string SystemLanguage() const override { return language_; }
  std::string DeviceModel() const override { return model_; }
  std::string OperatingSystem() const override { return operatingSystem_; }
  bool IsInternetReachable() const override { return internetReachable_; }

  void SetSystemLanguage(std::string language) { language_ = std::move(language); }
  void SetDeviceModel(std::string model) { model_ = std::move(model); }
  void SetOperatingSystem(std::string text) { operatingSystem_ = std::move(text); }
  // DemoAdService asks for this as its loads end: switching it off fails loads still counting
  // down, while ads already loaded can still be shown.
  void SetInternetReachable(bool reachable) { internetReachable_ = reachable; }

 private:
  std::string language_ = "English";
  std::string model_ = "Headless Device";
  std::string operatingSystem_ = "Headless OS 1.0";
  bool internetReachable_ = true;
};

}  // namespace tritile::platform
