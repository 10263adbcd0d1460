#pragma once

#include <cstdio>
#include <string>

#include "engine/services/DebugLog.h"

namespace tritile::platform {

// Appends each line to a file and, when asked, echoes it to stderr (stdout
// belongs to the headless driver's answers). Each line is flushed at once so
// that the last lines before a crash are on disk. A file that cannot be
// opened leaves only the echo: the log must never stop the game.
class FileDebugLog final : public engine::DebugLog {
 public:
  FileDebugLog(const std::string& path, bool echoToStderr);
  ~FileDebugLog() override;
  FileDebugLog(const FileDebugLog&) = delete;
  FileDebugLog& operator=(const FileDebugLog&) = delete;

  void WriteLine(std::string_view line) override;

  bool IsFileOpen() const { return file_ != nullptr; }

 private:
  std::FILE* file_ = nullptr;
  bool echoToStderr_;
};

}  // namespace tritile::platform
