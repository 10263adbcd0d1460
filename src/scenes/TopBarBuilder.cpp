/*
 * Builds the bar at the top of the level screen: the caption on its plate, a debug caption, the
 * settings and shop buttons and the star timer. The Timer component receives its fill image and
 * star objects here, and the rest is handed back as handles for the scene to wire.
 */
#include "scenes/TopBarBuilder.h"

#include <string>

namespace tritile {
namespace {

using engine::Vec2;

constexpr Vec2 kBarAt{0, 850};
constexpr Vec2 kBarSize{1080, 220};
constexpr Vec2 kCaptionAt{0, 30};
constexpr Vec2 kCaptionPlateSize{380, 88};
constexpr Vec2 kCaptionSize{330, 76};
constexpr float kCaptionFont = 52;
constexpr Vec2 kTileTypesAt{0, -20};
constexpr Vec2 kTileTypesSize{600, 40};
constexpr float kTileTypesFont = 24;
constexpr Vec2 kRoundButtonSize{110, 110};
constexpr Vec2 kSettingsButtonAt{-460, 30};
constexpr Vec2 kShopButtonAt{460, 30};

// The star timer: a bar with the three stars on it, each where the time
// left earns it (60, 150 and 240 of the bar's 300 seconds).
constexpr Vec2 kTimerAt{0, -60};
constexpr float kTimerWidth = 800;
constexpr Vec2 kTimerSize{kTimerWidth, 40};
constexpr Vec2 kTimerBackSize{kTimerWidth, 36};
// 8 units smaller than the back in both directions, which leaves a rim of 4 all round.
constexpr Vec2 kTimerFillSize{792, 28};
constexpr float kTimerSeconds = 300;
// These times and kTimerSeconds only place the stars. They are not passed to the Timer, so a
// change here moves the stars without changing when they are earned.
constexpr float kStarSeconds[3] = {60, 150, 240};
constexpr Vec2 kStarSize{56, 56};

}  // namespace

TopBar BuildTopBar(SceneKit& kit, engine::GameObject& canvas, bool debug) {
  TopBar made;
  engine::GameObject& top = kit.Object("TopBar", canvas, kBarAt, kBarSize);
  made.bar = top;
  kit.Plate("CaptionPlate", top, kCaptionAt, kCaptionPlateSize);
  made.caption = kit.Text("LevelCaption", top, "Level", kCaptionAt, kCaptionSize, kCaptionFont);
  engine::Text& tileTypes =
      kit.Text("TileTypesCaption", top, "", kTileTypesAt, kTileTypesSize, kTileTypesFont);
  // The debug caption is built in every run and merely deactivated outside debug, so its returned
  // handle is set either way.
  tileTypes.gameObject().SetActive(debug);
  made.tileTypesCaption = tileTypes;
  made.settingsButton =
      kit.Button("SettingsButton", top, "ui/buttonRound", "II", kSettingsButtonAt, kRoundButtonSize, {});

  engine::GameObject& timerObject = kit.Object("StarTimer", top, kTimerAt, kTimerSize);
  auto& timer = timerObject.AddComponent<Timer>();
  kit.Image("TimerBack", timerObject, "ui/barBack", {0, 0}, kTimerBackSize);
  engine::Image& fill = kit.Image("TimerFill", timerObject, "ui/barFill", {0, 0}, kTimerFillSize);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  timer.timerBar = fill;
  for (int i = 0; i < 3; ++i) {
    // Turns a time into a place on the bar, then shifts by half the width as positions count from
    // the centre: 60 seconds gives 800 * 0.2 - 400 = -240, 150 gives 0 and 240 gives 240.
    const float x = kTimerWidth * (kStarSeconds[i] / kTimerSeconds) - kTimerWidth / 2;
    timer.stars[static_cast<std::size_t>(i)] =
        &kit.Image("Star" + std::to_string(i + 1), timerObject, "ui/star", {x, 0}, kStarSize).gameObject();
  }
  made.timer = timer;

  made.shopButton = kit.Button("ShopButton", top, "ui/buttonRound", "+", kShopButtonAt, kRoundButtonSize, {});
  return made;
}

}  // namespace tritile
