/*
 * Runs the game's home scene and its first level in each language, saves a picture of each and
 * checks it. The PNG is loaded again from disk, so size and brightness are judged on what was
 * really written. The glyph check does not look at pixels: it walks the objects of the same
 * session after its run and asks the fonts about each character, so the session has to live until
 * the end of the test.
 */
#include "app/game/ScreenshotSession.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/draw/Utf8.h"
#include "presentation/localization/LanguageChoice.h"
#include "support/OffscreenSdlSuite.h"

namespace tritile {
namespace {

struct Shot {
  std::string lang;
  bool level;  // level 1, or the home scene
};

// GoogleTest finds this by the type of its argument and prints the parameter with it in messages,
// instead of the raw bytes of the struct.
void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.lang << (shot.level ? " level 1" : " home"); }

// GoogleTest accepts only letters, digits and underscores here, so a code such as pt-BR gives
// pt_BR_home. The names must differ from each other, also because each one goes into the file name
// of a screenshot.
std::string Name(const ::testing::TestParamInfo<Shot>& info) {
  std::string name = info.param.lang + (info.param.level ? "_level1" : "_home");
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

// The codes come from the game's own language rows, so a language added there gets its two shots
// without a change here.
std::vector<Shot> EveryLanguage() {
  std::vector<Shot> shots;
  for (int i = 0; i < LanguageChoice::languageCount; ++i) {
    std::string code(LanguageChoice::RowCode(i));
    shots.push_back({code, false});
    shots.push_back({code, true});
  }
  return shots;
}

// Pads to at least four digits, as in U+00E9, and grows for larger values, as in U+1F600. Even
// eight digits fit the buffer.
std::string Hex(char32_t cp) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
  return buffer;
}

using ScreenshotTest = tests::OffscreenSdlSuite<Shot>;

// Every character the player sees on the screen has a glyph in some font:
// no label and no tile picture shows a missing-glyph box.
std::vector<std::string> MissingGlyphs(ScreenshotSession& session) {
  platform::FontSet& fonts = session.renderer().fonts();
  platform::SpriteSource& sprites = session.renderer().sprites();
  std::vector<std::string> missing;
  // The 1080 by 1920 canvas in world units, at 192 canvas units each: 5.625 by 10. Objects wholly
  // outside it are skipped, since the player does not see them.
  engine::Rect screen{{0, 0}, {1080.0f / 192, 1920.0f / 192}};
  session.world().ForEachInDrawOrder([&](engine::GameObject& object) {
    if (!screen.Overlaps(object.WorldRect())) return;
    if (auto* text = object.GetComponent<engine::Text>(); text && text->enabled() && text->VisibleAlpha() > 0) {
      const auto& chain = fonts.Chain(text->fontRole());
      for (const platform::CodePoint& cp : platform::DecodeUtf8(text->PlainText())) {
        // A negative face means that no font in the chain has the character. Invisible code points
        // draw nothing, so they need no glyph.
        if (!platform::IsInvisibleCodePoint(cp.value) && fonts.FaceFor(chain, cp.value) < 0) {
          missing.push_back(object.Path() + " \"" + text->PlainText() + "\" " + Hex(cp.value));
        }
      }
    }
    if (auto* image = object.GetComponent<engine::Image>(); image && image->enabled() && image->sprite().starts_with("pic/")) {
      const auto* picture = sprites.FindTilePicture(image->sprite());
      if (!picture) {
        missing.push_back(object.Path() + " has no tile picture " + image->sprite());
        // This leaves only the lambda: the walk goes on with the next object.
        return;
      }
      const auto& chain = picture->ink ? fonts.Chain("default") : fonts.EmojiFirstChain();
      for (const platform::CodePoint& cp : platform::DecodeUtf8(picture->glyphs)) {
        if (!platform::IsInvisibleCodePoint(cp.value) && fonts.FaceFor(chain, cp.value) < 0) {
          missing.push_back(image->sprite() + " " + Hex(cp.value));
        }
      }
    }
  });
  return missing;
}

TEST_P(ScreenshotTest, IsAPortraitPictureWithSomethingOnItAndNoMissingGlyph) {
  LaunchOptions options;
  options.lang = GetParam().lang;
  if (GetParam().level) options.level = 1;
  std::string error;
  auto session = ScreenshotSession::Create(options, error);
  ASSERT_TRUE(session) << error;
  session->Run();

  // Name does not read the index, so 0 will do.
  auto file = std::filesystem::path(TRITILE_BINARY_DIR) / "tests" / ("screenshot_" + Name({GetParam(), 0}) + ".png");
  ASSERT_TRUE(session->SavePng(file.string(), error)) << error;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The loaded surface may have another pixel layout. The loop below counts on four bytes a pixel,
  // red first.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 1080);
  EXPECT_EQ(rgba->h, 1920);
  // Not one flat colour: the brightness varies over the picture.
  double sum = 0;
  double squares = 0;
  int n = 0;
  for (int y = 0; y < rgba->h; y += 4) {
    // Rows are stepped by the pitch, as a row may be longer than its pixels.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; x += 4) {
      double v = 0.3 * row[x * 4] + 0.59 * row[x * 4 + 1] + 0.11 * row[x * 4 + 2];
      sum += v;
      squares += v * v;
      ++n;
    }
  }
  SDL_FreeSurface(rgba);
  double mean = sum / n;
  // The standard deviation, from the mean of the squares less the square of the mean. A flat
  // colour gives 0, a picture half 100 and half 140 gives 20.
  EXPECT_GT(std::sqrt(squares / n - mean * mean), 10.0);

  auto missing = MissingGlyphs(*session);
  std::ostringstream listed;
  for (const auto& m : missing) listed << "\n  " << m;
  EXPECT_TRUE(missing.empty()) << "missing glyphs:" << listed.str();
  EXPECT_TRUE(session->renderer().sprites().placeholders().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ScreenshotTest, ::testing::ValuesIn(EveryLanguage()), Name);

}  // namespace
}  // namespace tritile
