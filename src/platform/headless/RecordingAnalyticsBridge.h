#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AnalyticsBridge.h"

namespace tritile::platform {

// Keeps the bridge calls for tests to read: the latest kKeptRecords (up to
// twice as many), so a long run does not grow. FailWith makes every later
// call throw, the way a device without the bridge behaves, so the game's
// guard can be tested.
class RecordingAnalyticsBridge final : public engine::AnalyticsBridge {
 public:
  static constexpr std::size_t kKeptRecords = 512;

  enum class Call { SendEvent, SendAttributionEvent, SendSecondAnalyticsEvent, SetUserProperties };
  struct Record {
    Call call;
    // The event name; empty for SetUserProperties.
    std::string eventName;
    // The JSON text; empty for the two name-only calls.
    std::string jsonData;
  };

  void SendEvent(std::string_view eventName, std::string_view jsonData) override;
  void SendAttributionEvent(std::string_view eventName) override;
  void SendSecondAnalyticsEvent(std::string_view eventName) override;
  void SetUserProperties(std::string_view jsonData) override;

  const std::vector<Record>& records() const { return records_; }
  // The event names sent with one kind of call, in order.
  std::vector<std::string> EventNames(Call call) const;
  void ClearRecord() { records_.clear(); }

  // A failing call throws std::runtime_error(message) and records nothing.
  void FailWith(std::string message) { failure_ = std::move(message); }
  void StopFailing() { failure_.reset(); }

 private:
  void Add(Call call, std::string_view eventName, std::string_view jsonData);

  std::vector<Record> records_;
  std::optional<std::string> failure_;
};

}  // namespace tritile::platform
