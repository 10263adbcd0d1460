/*
 * Logs at start whether the analytics service is present and keeps the answer in serviceReady.
 */
#include "analytics/FirbaseInitializer.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"

namespace tritile {

void FirbaseInitializer::Start() {
  world().Log("[8.1] firebase init Start.");
  const std::string status = CheckDependencies();
  if (status == "Available") {
    serviceReady = true;
    world().Log("[8.1] firebase init success.");
  } else {
    world().Log("Could not resolve all Firebase dependencies: " + status);
  }
}

// Tests only that the service pointer is set. Start compares the returned text exactly, so
// "Available" must stay the same in both places.
std::string FirbaseInitializer::CheckDependencies() const {
  return world().services().analytics ? "Available" : "MissingAnalyticsBridge";
}

void FirbaseInitializer::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["ready"] = serviceReady;
}

}  // namespace tritile
