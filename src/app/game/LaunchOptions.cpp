/*
 * Reads the command line from left to right into one set of options and returns at the first bad
 * argument, leaving what was filled before it in place. Plain switches are matched first, then the
 * options that take the argument after them; numbers and codes are checked before they are stored.
 * An option given twice keeps its last value.
 */
#include "app/game/LaunchOptions.h"

#include <charconv>
#include <cmath>

#include "presentation/localization/LanguageChoice.h"

namespace tritile {

namespace {

template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
  // from_chars takes no leading space or plus sign and reports overflow as an error. It also stops
  // quietly at the first foreign character, so the end pointer must be compared: "12x" yields 12
  // but is refused.
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

std::optional<std::string> LaunchOptions::Parse(const std::vector<std::string>& args, LaunchOptions& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so a bad argument later on the line is still returned as an
      // error.
      o.help = true;
      continue;
    }
    if (arg == "--debug") {
      o.debug = true;
      continue;
    }
    if (arg == "--offline") {
      o.offline = true;
      continue;
    }
    static const char* const kWithValue[] = {"--data-dir", "--lang", "--seed", "--screenshot",
                                             "--scene",    "--after", "--level", "--renderer"};
    bool takesValue = false;
    for (const char* name : kWithValue) takesValue = takesValue || arg == name;
    // Tested before the value is fetched, so a misspelt last option is called unknown and not
    // short of a value.
    if (!takesValue) return "unknown option " + arg;
    if (i + 1 >= args.size()) return arg + " needs a value";
    // The next argument is taken as it is, even with a leading dash. `arg` is a reference to the
    // option's own element, so it still names the option after the index moves.
    const std::string& value = args[++i];
    if (arg == "--data-dir") {
      // An empty name would put the save into whatever folder we run in.
      if (value.empty()) return "--data-dir needs a folder name";
      o.dataDir = value;
    } else if (arg == "--lang") {
      if (!LanguageChoice::LangIndexFromCode(value)) return "unknown language code " + value;
      o.lang = value;
    } else if (arg == "--seed") {
      std::uint64_t seed = 0;
      if (!ParseNumber(value, seed)) return "bad seed " + value;
      o.seed = seed;
    } else if (arg == "--screenshot") {
      o.screenshot = value;
    } else if (arg == "--scene") {
      o.scene = value;
    } else if (arg == "--after") {
      // -1 stands for every way of failing: stod throws on text without a number or out of range,
      // and "2s" uses one character of two. The range test below then refuses them all, along with
      // "nan" and "inf", which stod accepts.
      double seconds = -1;
      try {
        std::size_t used = 0;
        seconds = std::stod(value, &used);
        if (used != value.size()) seconds = -1;
      } catch (const std::exception&) {
        seconds = -1;
      }
      if (!std::isfinite(seconds) || seconds < 0 || seconds > 3600) return "bad seconds " + value;
      o.afterSeconds = seconds;
    } else if (arg == "--renderer") {
      o.renderer = platform::RendererKindFromName(value);
      if (!o.renderer) return "--renderer is software or accelerated, not " + value;
    } else if (arg == "--level") {
      int level = 0;
      if (!ParseNumber(value, level) || level < 1 || level > 1599) return "level must be 1 to 1599: " + value;
      o.level = level;
    }
  }
  // Checked after the loop so that the two options may come in either order.
  if (!o.screenshot && o.scene != "HomeScene") return "--scene goes with --screenshot";
  return std::nullopt;
}

}  // namespace tritile
