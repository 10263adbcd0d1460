// tritile: the game in a window, or one screenshot of it without a window.
#include <cstdio>
#include <string>
#include <vector>

#include "app/game/GameWindow.h"
#include "app/game/LaunchOptions.h"
#include "app/game/ScreenshotSession.h"
#include "platform/sdl/SdlSession.h"

namespace {

// Returns the exit code: 0 once the picture is written, 1 when a step before that fails. The SDL
// session is declared before the screenshot session so that it is destroyed after it.
int TakeScreenshot(const tritile::LaunchOptions& options) {
  std::string error;
  auto sdl = tritile::platform::SdlSession::Start(true, error);
  if (!sdl) {
    std::fprintf(stderr, "tritile: cannot start SDL: %s\n", error.c_str());
    return 1;
  }
  auto session = tritile::ScreenshotSession::Create(options, error);
  if (!session) {
    std::fprintf(stderr, "tritile: %s\n", error.c_str());
    return 1;
  }
  session->Run();
  // Looked at before saving, so a run that logged errors leaves no picture behind.
  if (const auto errors = session->ErrorLines(); !errors.empty()) {
    for (const std::string& line : errors) std::fprintf(stderr, "tritile: %s\n", line.c_str());
    return 1;
  }
  if (!session->SavePng(options.screenshot->string(), error)) {
    std::fprintf(stderr, "tritile: cannot write %s: %s\n", options.screenshot->c_str(), error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

// A bad command line exits with 2, which scripts can tell from the 1 of a failed screenshot.
int main(int argc, char** argv) {
  tritile::LaunchOptions options;
  // Skips the program's name, which Parse would refuse as an unknown option.
  std::vector<std::string> args(argv + 1, argv + argc);
  // Errors come before help: `--help --foo` prints the error and exits with 2.
  if (auto error = tritile::LaunchOptions::Parse(args, options)) {
    std::fprintf(stderr, "tritile: %s\n%s", error->c_str(), tritile::LaunchOptions::kUsage);
    return 2;
  }
  if (options.help) {
    std::fputs(tritile::LaunchOptions::kUsage, stdout);
    return 0;
  }
  if (options.screenshot) return TakeScreenshot(options);
  return tritile::GameWindow::Run(options);
}
