// The goldens: what the bot answers over all 1,599 main levels, with and
// without boosters, and what home and a few levels look like, at fixed
// seeds. A change that means to keep the game's behaviour keeps these
// identical; one that means to alter them records them anew with
// `scripts/goldens record` and says why.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/driver/DriverSession.h"
#include "app/game/ScreenshotSession.h"
#include "support/ErrorLineGuard.h"
#include "support/OffscreenSdlSuite.h"

namespace tritile {
namespace {

const std::filesystem::path kGoldenDir = TRITILE_GOLDEN_DIR;
constexpr std::uint64_t kSeed = 7;
// Screenshots may differ where the drawing order legitimately changed;
// below this the pictures are taken to show something else.
constexpr double kMinimumPsnr = 45.0;

bool Recording() {
  const char* record = std::getenv("TRITILE_RECORD_GOLDENS");
  return record && std::string(record) == "1";
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Compares a text with its golden line by line, so a failure names the
// first levels that changed instead of printing two megabytes.
void ExpectSameLines(const std::string& name, const std::string& actual) {
  const std::filesystem::path file = kGoldenDir / name;
  if (Recording()) {
    WriteFile(file, actual);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(file)) << file << " is missing: run scripts/goldens record";
  std::istringstream want(ReadFile(file));
  std::istringstream got(actual);
  std::string a, b;
  int line = 0;
  int differences = 0;
  while (true) {
    bool moreWanted = static_cast<bool>(std::getline(want, a));
    bool moreGot = static_cast<bool>(std::getline(got, b));
    if (!moreWanted && !moreGot) break;
    ++line;
    if (moreWanted && moreGot && a == b) continue;
    if (++differences <= 5) {
      ADD_FAILURE() << name << " line " << line << "\n  golden: " << (moreWanted ? a : "(none)")
                    << "\n  now:    " << (moreGot ? b : "(none)");
    }
  }
  EXPECT_EQ(differences, 0) << name << ": " << differences << " lines differ";
}

struct Sweep {
  std::string name;
  bool boosters;
};

void PrintTo(const Sweep& sweep, std::ostream* os) { *os << sweep.name; }

class GoldenSweep : public ::testing::TestWithParam<Sweep> {};

// The sweep's own answer, as a player of the driver sees it.
TEST_P(GoldenSweep, AnswerIsUnchanged) {
  DriverSession session(DriverSession::Options{});
  const ::tests::ErrorLineGuard errors(session.headless().log);
  std::string command = std::string("bot sweep 1 1599") + (GetParam().boosters ? " boosters" : "") +
                        " seed " + std::to_string(kSeed);
  ExpectSameLines("sweep_" + GetParam().name + ".json", session.Execute(command) + "\n");
}

// The sweep's answer for each level, one a line: every level is played from
// the same start, so a change shows up at the levels it touches and only
// there.
TEST_P(GoldenSweep, EveryLevelIsUnchanged) {
  DriverSession session(DriverSession::Options{});
  const ::tests::ErrorLineGuard errors(session.headless().log);
  std::string command = std::string("bot sweep 1 1599") + (GetParam().boosters ? " boosters" : "") +
                        " seed " + std::to_string(kSeed) + " levels";
  const auto answer = nlohmann::ordered_json::parse(session.Execute(command));
  std::string lines;
  for (const auto& level : answer["levels"]) lines += level.dump() + "\n";
  ExpectSameLines("levels_" + GetParam().name + ".jsonl", lines);
}

INSTANTIATE_TEST_SUITE_P(Bot, GoldenSweep,
                         ::testing::Values(Sweep{"plain", false}, Sweep{"boosters", true}),
                         [](const auto& param) { return param.param.name; });

struct Shot {
  std::string name;
  std::optional<int> level;  // none: the home scene
};

void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.name; }

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

std::optional<Pixels> LoadPng(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Pixels p{rgba->w, rgba->h, {}};
  p.rgba.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4);
  for (int y = 0; y < p.height; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    std::copy(row, row + p.width * 4, p.rgba.begin() + static_cast<std::ptrdiff_t>(y) * p.width * 4);
  }
  SDL_FreeSurface(rgba);
  return p;
}

// Peak signal-to-noise ratio over the colour channels; infinite when equal.
double Psnr(const Pixels& a, const Pixels& b) {
  double squares = 0;
  std::size_t samples = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
    for (std::size_t c = 0; c < 3; ++c) {
      double d = static_cast<double>(a.rgba[i + c]) - static_cast<double>(b.rgba[i + c]);
      squares += d * d;
      ++samples;
    }
  }
  if (squares == 0) return INFINITY;
  return 10 * std::log10(255.0 * 255.0 / (squares / static_cast<double>(samples)));
}

using GoldenScreenshot = tests::OffscreenSdlSuite<Shot>;

TEST_P(GoldenScreenshot, LooksTheSame) {
  LaunchOptions options;
  options.seed = kSeed;
  options.lang = "en";
  options.level = GetParam().level;
  // Long enough for the largest level's eighteen layers to have flown in.
  if (options.level) options.afterSeconds = 8.0;
  std::string error;
  auto session = ScreenshotSession::Create(options, error);
  ASSERT_TRUE(session) << error;
  const ::tests::ErrorLineGuard errors(session->headless().log);
  session->Run();

  const std::filesystem::path golden = kGoldenDir / (GetParam().name + ".png");
  if (Recording()) {
    ASSERT_TRUE(session->SavePng(golden.string(), error)) << error;
    return;
  }
  const auto now = std::filesystem::path(TRITILE_BINARY_DIR) / "tests" / ("golden_now_" + GetParam().name + ".png");
  ASSERT_TRUE(session->SavePng(now.string(), error)) << error;
  auto want = LoadPng(golden);
  ASSERT_TRUE(want) << golden << " is missing or unreadable: run scripts/goldens record";
  auto got = LoadPng(now);
  ASSERT_TRUE(got) << IMG_GetError();
  ASSERT_EQ(got->width, want->width);
  ASSERT_EQ(got->height, want->height);
  double psnr = Psnr(*want, *got);
  EXPECT_GE(psnr, kMinimumPsnr) << now << " differs from " << golden;
  if (std::isfinite(psnr)) std::cout << GetParam().name << ": not identical, PSNR " << psnr << " dB\n";
}

INSTANTIATE_TEST_SUITE_P(Scenes, GoldenScreenshot,
                         ::testing::Values(Shot{"home", std::nullopt}, Shot{"level1", 1}, Shot{"level5", 5},
                                           Shot{"level50", 50}, Shot{"level321", 321}),
                         [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace tritile
