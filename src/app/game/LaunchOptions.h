#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/RendererKind.h"

namespace tritile {

// How `tritile` was started. Parse never exits: a bad command line comes
// back as an error text for main to print with the usage.
struct LaunchOptions {
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::string> lang;     // a code of LanguageChoice (--lang)
  std::optional<std::uint64_t> seed;   // none: a new game every run
  bool debug = false;
  // Plays as a device without a network: no ads load or show.
  bool offline = false;
  bool help = false;
  // The window's renderer by hand; none: what suits the machine.
  std::optional<platform::RendererKind> renderer;
  // Screenshot mode: render without a window and write this PNG.
  std::optional<std::filesystem::path> screenshot;
  std::string scene = "HomeScene";
  double afterSeconds = 2.0;
  std::optional<int> level;

  static constexpr const char* kUsage =
      "Usage: tritile [--data-dir DIR] [--lang CODE] [--seed N] [--debug] [--offline] [--renderer KIND] [--level N]\n"
      "       tritile --screenshot FILE.png [--scene NAME] [--after SECONDS] [--lang CODE] [--level N] [--offline]\n"
      "Plays the game in a window. Keys: F11 full screen, F12 screenshot into the data folder,\n"
      "Ctrl+Q quit.\n"
      "  --data-dir DIR   keep the save file, log and analytics in DIR\n"
      "  --lang CODE      en zh-Hans zh-Hant ja ko fr ru es de pt (default: the system's)\n"
      "  --seed N         replay the same random draws\n"
      "  --debug          show the level's debug panel\n"
      "  --offline        play as if the device had no network (no ads)\n"
      "  --renderer KIND  software or accelerated (default: accelerated only on a GPU;\n"
      "                   also TRITILE_RENDERER)\n"
      "  --level N        open level N at once; it becomes the save's current level\n"
      "  --screenshot F   render without a window after SECONDS (default 2) of game time\n"
      "                   and write F; --scene picks the scene\n";

  // Fills `options`; the error names the bad argument.
  static std::optional<std::string> Parse(const std::vector<std::string>& args, LaunchOptions& options);
};

}  // namespace tritile
