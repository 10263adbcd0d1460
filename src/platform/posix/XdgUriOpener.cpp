/*
 * Checks a URI's bytes and scheme, then spawns the handler program with the URI as its one
 * argument. The pid of a started child stays in handlers_ until waitpid has collected it, so ended
 * children do not pile up as zombies. Open reaps before it starts another, while WaitForHandlers
 * blocks until the children have ended.
 */
#include "platform/posix/XdgUriOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

extern char** environ;

namespace tritile::platform {

namespace {

constexpr std::string_view kAllowedSchemes[] = {"http", "https", "mailto", "appstream"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The four-iterator form compares lengths as well, so "http" does not match "https".
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

XdgUriOpener::XdgUriOpener(std::string program) : program_(std::move(program)) {}

XdgUriOpener::~XdgUriOpener() {
  ReapFinishedHandlers();
}

bool XdgUriOpener::IsAllowed(std::string_view uri) {
  const bool clean = std::none_of(uri.begin(), uri.end(), [](char c) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative without the cast, count as
    // below 0x20 and be refused.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
  if (!clean) return false;
  const std::size_t colon = uri.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view scheme = uri.substr(0, colon);
  return std::any_of(std::begin(kAllowedSchemes), std::end(kAllowedSchemes),
                     [&](std::string_view allowed) { return SameIgnoringCase(scheme, allowed); });
}

bool XdgUriOpener::Open(std::string_view uri) {
  ReapFinishedHandlers();
  if (!IsAllowed(uri)) return false;

  // The handler gets no input, and its output must not mix into ours: the
  // headless driver answers on stdout. Its errors may go to our stderr.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

  std::string argument(uri);
  char* argv[] = {program_.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // The error number is the return value, not errno; a pid is recorded only on success.
  const int error = posix_spawnp(&pid, program_.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return false;
  handlers_.push_back(pid);
  return true;
}

void XdgUriOpener::WaitForHandlers() {
  for (const pid_t pid : handlers_) {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  handlers_.clear();
}

void XdgUriOpener::ReapFinishedHandlers() {
  // WNOHANG gives 0 while the child still runs; a pid or -1 means nothing is left to wait for.
  std::erase_if(handlers_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace tritile::platform
