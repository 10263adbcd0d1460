#include "presentation/audio/SoundTable.h"

#include <array>

namespace tritile {
namespace {

using Entry = SoundTable::Entry;

constexpr std::array kEffects = {
    Entry{"undo", "undoClip", "Sfx/undo"},
    Entry{"hint", "hintClip", "Sfx/hint"},
    Entry{"shuffle", "shuffleClip", "Sfx/shuffle"},
    Entry{"button", "buttonClickClip", "Sfx/button_click"},
    Entry{"clickTile", "clickTileClip", "Sfx/tile_on_click"},
    Entry{"coin", "coinSpendClip", "Sfx/coin_spend"},
    Entry{"crush", "crushClip", "Sfx/tile_crush"},
    Entry{"levelPagination", "levelPaginationClip", "Sfx/level_pagination_clicked"},
    Entry{"unlockBgAndTheme", "unlockBgAndThemeClip", "Sfx/unlock_bg_and_theme"},
    Entry{"unlockPuzzle", "unlockPuzzleClip", "Sfx/unlock_puzzle"},
    Entry{"gameWinStar", "gameWinStarClip", "Sfx/game_win_star"},
    Entry{"gameWinSlider", "gameWinSliderClip", "Sfx/game_win_slider"},
    Entry{"goldBrickPop", "goldBrickPopClip", "Sfx/gold_brick_pop"},
    Entry{"popup20Star", "popup20StarClip", "Sfx/popup_20_star"},
    Entry{"popupOpen", "popupOpenClip", "Sfx/onboarding_tutorial_open"},
    Entry{"bombActivate", "bombActivateClip", "Sfx/bomb_activate"},
    Entry{"progressPopup", "progressPopupClip", "Sfx/progress_popup"},
    // A new best bonus result is announced like milestone progress.
    Entry{"bonusLevelNewBest", "progressPopupClip", "Sfx/progress_popup"},
    Entry{"spotlight", "spotlightClip", "Sfx/spotlight"},
    Entry{"rain", "rainClip", "Sfx/rain"},
    Entry{"catRun", "catRunClip", "Sfx/cat_run"},
    Entry{"catDropToBtn", "catDropToBtnClip", "Sfx/cat_drop_to_btn"},
    Entry{"reachGoal", "reachGoalClip", "Sfx/reached_goal"},
    Entry{"combo2", "combo2Clip", "Sfx/Combo/combo2"},
    Entry{"combo3", "combo3Clip", "Sfx/Combo/combo3"},
    Entry{"combo4", "combo4Clip", "Sfx/Combo/combo4"},
    Entry{"combo5", "combo5Clip", "Sfx/Combo/combo5"},
    Entry{"combo6", "combo6Clip", "Sfx/Combo/combo6"},
    Entry{"combo7", "combo7Clip", "Sfx/Combo/combo7"},
    Entry{"combo8", "combo8Clip", "Sfx/Combo/combo8"},
    Entry{"combo9", "combo9Clip", "Sfx/Combo/combo9"},
    Entry{"combo10", "combo10Clip", "Sfx/Combo/combo10"},
    Entry{"fanBombFlying", "fanBombFlyingClip", "Sfx/fan_bomb_flying"},
    Entry{"fanBombExplode", "fanBombExplodeClip", "Sfx/fan_bomb_explode"},
    Entry{"tileSmoke", "tileSmokeClip", "Sfx/tile_smoke"},
    Entry{"rewardJump", "rewardJumpClip", "Sfx/gold_brick_reward_jump"},
    Entry{"lightningCharge", "lightningChargeClip", "Sfx/lightning_charge"},
    Entry{"lightningStrike", "lightningStrikeClip", "Sfx/lightning_strike"},
    Entry{"catGiftBagFlyInJump", "catGiftBagFlyInJumpClip", "Sfx/catGift_bag_flyin_jump"},
    Entry{"readyCount", "readyCountClip", "Sfx/ChallengeScene/321count"},
    Entry{"readyGo", "readyGoClip", "Sfx/ChallengeScene/321go"},
};

constexpr std::array kEndClips = {
    Entry{"gameWin", "gameWinClip", "Sfx/game_win"},
    Entry{"gameLose", "gameOverClip", "Sfx/game_over"},
    Entry{"challengeWin", "challengeWinClip", "Sfx/ChallengeScene/challenge_win"},
    // A finished jigsaw is celebrated like a reward popup.
    Entry{"puzzleWin", "popup20StarClip", "Sfx/popup_20_star"},
};

const Entry* Find(std::span<const Entry> entries, std::string_view key) {
  for (const Entry& entry : entries) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

}  // namespace

std::span<const Entry> SoundTable::Effects() {
  return kEffects;
}
std::span<const Entry> SoundTable::EndClips() {
  return kEndClips;
}
const Entry* SoundTable::FindEffect(std::string_view key) {
  return Find(kEffects, key);
}
const Entry* SoundTable::FindEndClip(std::string_view key) {
  return Find(kEndClips, key);
}

}  // namespace tritile
