#pragma once

#include <string>

#include "engine/Component.h"

namespace tritile {

// Prepares the second analytics service when its scene starts. On this
// platform that service is reached through the analytics bridge, so the
// bridge is its one dependency: the check resolves at once instead of
// reporting back later, and only the log lines tell it happened.
class FirbaseInitializer final : public engine::Component {
 public:
  // Whether the service's default instance was taken.
  bool ready() const { return serviceReady; }

  std::string TypeName() const override { return "FirbaseInitializer"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Start() override;

 private:
  // "Available", or what is missing.
  std::string CheckDependencies() const;

  bool serviceReady = false;
};

}  // namespace tritile
