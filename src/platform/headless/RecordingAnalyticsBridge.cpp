/*
 * Turns the four bridge calls into records of one shape, all through Add, which is therefore the
 * single place where a set failure makes them throw. EventNames later filters those records by
 * kind of call.
 */
#include "platform/headless/RecordingAnalyticsBridge.h"

#include <stdexcept>

#include "platform/headless/BoundedRecord.h"

namespace tritile::platform {

void RecordingAnalyticsBridge::SendEvent(std::string_view eventName, std::string_view jsonData) {
  Add(Call::SendEvent, eventName, jsonData);
}

void RecordingAnalyticsBridge::SendAttributionEvent(std::string_view eventName) {
  Add(Call::SendAttributionEvent, eventName, {});
}

void RecordingAnalyticsBridge::SendSecondAnalyticsEvent(std::string_view eventName) {
  Add(Call::SendSecondAnalyticsEvent, eventName, {});
}

void RecordingAnalyticsBridge::SetUserProperties(std::string_view jsonData) {
  Add(Call::SetUserProperties, {}, jsonData);
}

std::vector<std::string> RecordingAnalyticsBridge::EventNames(Call call) const {
  std::vector<std::string> names;
  for (const Record& record : records_) {
    // Asking for SetUserProperties gives one empty string per kept call, since those records carry
    // no name.
    if (record.call == call) names.push_back(record.eventName);
  }
  return names;
}

void RecordingAnalyticsBridge::Add(Call call, std::string_view eventName,
                                   std::string_view jsonData) {
  // Checked before the append, so a failing call leaves the records as they were.
  if (failure_) throw std::runtime_error(*failure_);
  AppendBounded(records_, Record{call, std::string(eventName), std::string(jsonData)}, kKeptRecords);
}

}  // namespace tritile::platform
