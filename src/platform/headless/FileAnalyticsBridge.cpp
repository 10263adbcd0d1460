#include "platform/headless/FileAnalyticsBridge.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace tritile::platform {

namespace {

std::string Line(std::string_view call, std::string_view eventName, std::string_view jsonData,
                 bool hasName, bool hasData) {
  // ordered_json keeps the members in the order written, so lines read alike.
  nlohmann::ordered_json line;
  line["call"] = call;
  if (hasName) line["event"] = eventName;
  if (hasData) line["data"] = jsonData;
  // A text that is not valid UTF-8 is written with replacement characters
  // rather than lost.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

void FileAnalyticsBridge::SendEvent(std::string_view eventName, std::string_view jsonData) {
  Append(Line("SendEvent", eventName, jsonData, true, true));
}

void FileAnalyticsBridge::SendAttributionEvent(std::string_view eventName) {
  Append(Line("SendAttributionEvent", eventName, {}, true, false));
}

void FileAnalyticsBridge::SendSecondAnalyticsEvent(std::string_view eventName) {
  Append(Line("SendSecondAnalyticsEvent", eventName, {}, true, false));
}

void FileAnalyticsBridge::SetUserProperties(std::string_view jsonData) {
  Append(Line("SetUserProperties", {}, jsonData, false, true));
}

void FileAnalyticsBridge::Append(const std::string& line) const {
  std::FILE* file = std::fopen(path_.c_str(), "ae");
  if (!file) {
    throw std::runtime_error("cannot open " + path_ + ": " + std::strerror(errno));
  }
  const bool written = std::fputs(line.c_str(), file) >= 0 && std::fputc('\n', file) != EOF;
  const int writeError = errno;
  // fclose flushes: a full disk shows here at the latest.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    throw std::runtime_error("cannot write " + path_ + ": " +
                             std::strerror(written ? errno : writeError));
  }
}

}  // namespace tritile::platform
