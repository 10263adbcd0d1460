/*
 * Turns a resource path into samples through one constant table, whose rows tie a path to the
 * function that renders it, a peak level and a loop flag. Synthesize looks the row up, runs its
 * function and converts the resulting Signal to PCM at that peak. Nothing is kept between calls,
 * so asking twice renders twice. ClipPaths and IsLoop read the same table without rendering, so
 * one new row is enough for all three.
 */
#include "content/sound/ClipSynthesizer.h"

#include <array>

#include "content/sound/BoardSounds.h"
#include "content/sound/BombTicking.h"
#include "content/sound/EndSounds.h"
#include "content/sound/InterfaceSounds.h"
#include "content/sound/MusicLoops.h"
#include "content/sound/RainLoop.h"
#include "content/sound/RewardSounds.h"

namespace tritile::content {
namespace {

// One row of the table. `path` only views its text, so it must point at a string literal, which
// lives as long as the program. `render` is a plain function pointer without arguments: a renderer
// that needs one is wrapped in a lambda, which must capture nothing in order to convert.
struct Recipe {
  std::string_view path;
  Signal (*render)();
  // Loudest sample as a fraction of full scale. Effects sit a little under
  // the top; the rain and the music well below it, under the effects.
  float peak;
  // Only reported through IsLoop; it does not change how the clip is rendered. Coin counting and
  // bomb ticking carry it as well as the rain and the music.
  bool loop;
};

// Relative to kEffect, kSoftEffect is about 3 dB quieter and kBackground, at half the value, about
// 6 dB quieter.
constexpr float kEffect = 0.7f;
constexpr float kSoftEffect = 0.5f;
constexpr float kBackground = 0.35f;

// Each path must appear once: Find stops at the first match, so a second row with the same path
// would be listed by ClipPaths but never rendered. The array's size follows from its rows. Combos
// run from 2 to 10, so "Sfx/Combo/combo1" has no recipe.
constexpr std::array kRecipes = {
    Recipe{"Sfx/undo", BoardSounds::Undo, kEffect, false},
    Recipe{"Sfx/hint", BoardSounds::Hint, kEffect, false},
    Recipe{"Sfx/shuffle", BoardSounds::Shuffle, kEffect, false},
    Recipe{"Sfx/button_click", InterfaceSounds::ButtonClick, kSoftEffect, false},
    Recipe{"Sfx/tile_on_click", BoardSounds::TileTap, kSoftEffect, false},
    Recipe{"Sfx/tile_covered", BoardSounds::CoveredTileTap, kSoftEffect, false},
    Recipe{"Sfx/coin_spend", RewardSounds::Coin, kEffect, false},
    Recipe{"Sfx/coin_counting", RewardSounds::CoinCounting, kSoftEffect, true},
    Recipe{"Sfx/tile_crush", BoardSounds::Crush, kEffect, false},
    Recipe{"Sfx/level_pagination_clicked", InterfaceSounds::PageTurn, kSoftEffect, false},
    Recipe{"Sfx/unlock_bg_and_theme", RewardSounds::UnlockBackgroundAndTheme, kEffect, false},
    Recipe{"Sfx/unlock_puzzle", RewardSounds::UnlockPuzzle, kEffect, false},
    Recipe{"Sfx/game_win_star", RewardSounds::GameWinStar, kEffect, false},
    Recipe{"Sfx/game_win_slider", RewardSounds::GameWinSlider, kEffect, false},
    Recipe{"Sfx/gold_brick_pop", RewardSounds::GoldBrickPop, kEffect, false},
    Recipe{"Sfx/popup_20_star", RewardSounds::Popup20Star, kEffect, false},
    Recipe{"Sfx/onboarding_tutorial_open", InterfaceSounds::PopupOpen, kSoftEffect, false},
    Recipe{"Sfx/bomb_activate", BoardSounds::BombActivate, kEffect, false},
    Recipe{"Sfx/bomb_ticking", BombTicking::Render, kSoftEffect, true},
    Recipe{"Sfx/progress_popup", RewardSounds::ProgressPopup, kEffect, false},
    Recipe{"Sfx/spotlight", InterfaceSounds::Spotlight, kSoftEffect, false},
    Recipe{"Sfx/rain", RainLoop::Render, kBackground, true},
    Recipe{"Sfx/cat_run", BoardSounds::CatRun, kSoftEffect, false},
    Recipe{"Sfx/cat_drop_to_btn", BoardSounds::CatDropToButton, kEffect, false},
    Recipe{"Sfx/reached_goal", RewardSounds::ReachGoal, kEffect, false},
    Recipe{"Sfx/Combo/combo2", [] { return RewardSounds::Combo(2); }, kEffect, false},
    Recipe{"Sfx/Combo/combo3", [] { return RewardSounds::Combo(3); }, kEffect, false},
    Recipe{"Sfx/Combo/combo4", [] { return RewardSounds::Combo(4); }, kEffect, false},
    Recipe{"Sfx/Combo/combo5", [] { return RewardSounds::Combo(5); }, kEffect, false},
    Recipe{"Sfx/Combo/combo6", [] { return RewardSounds::Combo(6); }, kEffect, false},
    Recipe{"Sfx/Combo/combo7", [] { return RewardSounds::Combo(7); }, kEffect, false},
    Recipe{"Sfx/Combo/combo8", [] { return RewardSounds::Combo(8); }, kEffect, false},
    Recipe{"Sfx/Combo/combo9", [] { return RewardSounds::Combo(9); }, kEffect, false},
    Recipe{"Sfx/Combo/combo10", [] { return RewardSounds::Combo(10); }, kEffect, false},
    Recipe{"Sfx/fan_bomb_flying", BoardSounds::FanBombFlying, kEffect, false},
    Recipe{"Sfx/fan_bomb_explode", BoardSounds::FanBombExplode, kEffect, false},
    Recipe{"Sfx/tile_smoke", BoardSounds::TileSmoke, kEffect, false},
    Recipe{"Sfx/gold_brick_reward_jump", RewardSounds::RewardJump, kEffect, false},
    Recipe{"Sfx/lightning_charge", BoardSounds::LightningCharge, kEffect, false},
    Recipe{"Sfx/lightning_strike", BoardSounds::LightningStrike, kEffect, false},
    Recipe{"Sfx/catGift_bag_flyin_jump", BoardSounds::CatGiftBagFlyIn, kEffect, false},
    Recipe{"Sfx/ChallengeScene/321count", InterfaceSounds::ReadyCount, kEffect, false},
    Recipe{"Sfx/ChallengeScene/321go", InterfaceSounds::ReadyGo, kEffect, false},
    Recipe{"Sfx/game_win", EndSounds::GameWin, kEffect, false},
    Recipe{"Sfx/game_over", EndSounds::GameOver, kEffect, false},
    Recipe{"Sfx/ChallengeScene/challenge_win", EndSounds::ChallengeWin, kEffect, false},
    Recipe{"Music/garden", [] { return MusicLoops::Render(MusicLoops::Garden()); }, kBackground,
           true},
    Recipe{"Music/teatime", [] { return MusicLoops::Render(MusicLoops::Teatime()); }, kBackground,
           true},
    Recipe{"Music/lanterns", [] { return MusicLoops::Render(MusicLoops::Lanterns()); }, kBackground,
           true},
};

// Compares whole paths, case included: "Sfx/undo" matches and "Sfx/Undo" does not. The scan is
// linear over a few dozen rows, small beside the cost of rendering a clip. The pointer refers to
// the constant table, so it stays valid and nobody frees it; callers must check for null.
const Recipe* Find(std::string_view path) {
  for (const Recipe& recipe : kRecipes) {
    if (recipe.path == path) return &recipe;
  }
  return nullptr;
}

}  // namespace

std::optional<PcmBuffer> ClipSynthesizer::Synthesize(std::string_view clipPath) {
  const Recipe* recipe = Find(clipPath);
  if (!recipe) return std::nullopt;
  // The peak is applied here, after all voices are mixed, so a renderer may choose its amplitudes
  // freely without deciding how loud the clip is in the game.
  return recipe->render().ToPcm(recipe->peak);
}

// Paths come in table order. The views point at the table's literals, so they stay valid after the
// vector is gone.
std::vector<std::string_view> ClipSynthesizer::ClipPaths() {
  std::vector<std::string_view> paths;
  paths.reserve(kRecipes.size());
  for (const Recipe& recipe : kRecipes) paths.push_back(recipe.path);
  return paths;
}

bool ClipSynthesizer::IsLoop(std::string_view clipPath) {
  const Recipe* recipe = Find(clipPath);
  // An unknown path gives false, the same answer as a clip that plays once; only Synthesize tells
  // the two apart.
  return recipe && recipe->loop;
}

}  // namespace tritile::content
