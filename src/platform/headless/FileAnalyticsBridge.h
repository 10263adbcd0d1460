#pragma once

#include <string>

#include "engine/services/AnalyticsBridge.h"

namespace tritile::platform {

// The bridge of the desktop game: nothing leaves the machine. Each call
// appends one compact JSON line to a file (analytics.jsonl in the data
// folder), for example
//   {"call":"SendEvent","event":"level_start","data":"{\"id\":3}"}
//   {"call":"SendAttributionEvent","event":"session_1"}
//   {"call":"SetUserProperties","data":"{\"coins\":100}"}
// The JSON text the game hands over is kept as a string, exactly as given.
//
// The file is opened for each call, so lines are on disk when the call
// returns, and another program may move the file away between calls. When
// the line cannot be written the call throws std::runtime_error.
class FileAnalyticsBridge final : public engine::AnalyticsBridge {
 public:
  explicit FileAnalyticsBridge(std::string path) : path_(std::move(path)) {}

  void SendEvent(std::string_view eventName, std::string_view jsonData) override;
  void SendAttributionEvent(std::string_view eventName) override;
  void SendSecondAnalyticsEvent(std::string_view eventName) override;
  void SetUserProperties(std::string_view jsonData) override;

  const std::string& path() const { return path_; }

 private:
  void Append(const std::string& line) const;

  std::string path_;
};

}  // namespace tritile::platform
