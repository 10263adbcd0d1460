/*
 * Writes log lines to an appended file, to stderr, or to both, through one helper.
 */
#include "platform/headless/FileDebugLog.h"

namespace tritile::platform {

namespace {

void Put(std::FILE* stream, std::string_view line) {
  // The length is passed because a string_view need not end in a null.
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

}  // namespace

FileDebugLog::FileDebugLog(const std::string& path, bool echoToStderr)
    : file_(std::fopen(path.c_str(), "ae")), echoToStderr_(echoToStderr) {}

FileDebugLog::~FileDebugLog() {
  if (file_) std::fclose(file_);
}

void FileDebugLog::WriteLine(std::string_view line) {
  if (file_) Put(file_, line);
  if (echoToStderr_) Put(stderr, line);
}

}  // namespace tritile::platform
