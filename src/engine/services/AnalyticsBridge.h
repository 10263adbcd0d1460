#pragma once

#include <string_view>

namespace engine {

// The way out to the analytics services: four calls that take texts and
// return nothing. The game never reads anything back.
//
// A call that fails throws (std::exception or derived). The bridge neither
// retries nor logs: the caller catches, writes its own log line and plays
// on.
class AnalyticsBridge {
 public:
  virtual ~AnalyticsBridge() = default;

  // A named event with its record as compact JSON text.
  virtual void SendEvent(std::string_view eventName, std::string_view jsonData) = 0;
  // A bare event name for the install-attribution service.
  virtual void SendAttributionEvent(std::string_view eventName) = 0;
  // A bare event name for the second analytics service.
  virtual void SendSecondAnalyticsEvent(std::string_view eventName) = 0;
  // The player's properties as compact JSON text.
  virtual void SetUserProperties(std::string_view jsonData) = 0;
};

}  // namespace engine
