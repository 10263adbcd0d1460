#pragma once

#include <array>

#include "presentation/audio/SoundKey.h"

namespace tritile {

// Every sound the game plays, named once: callers play sounds::clickTile,
// never a text, and only this catalogue knows where a clip lives.
namespace sounds {

// --- Effects (SoundManager::PlaySound) ---------------------------------------
inline constexpr EffectSound undo{"undo", "undoClip", "Sfx/undo"};
inline constexpr EffectSound hint{"hint", "hintClip", "Sfx/hint"};
inline constexpr EffectSound shuffle{"shuffle", "shuffleClip", "Sfx/shuffle"};
inline constexpr EffectSound button{"button", "buttonClickClip", "Sfx/button_click"};
inline constexpr EffectSound clickTile{"clickTile", "clickTileClip", "Sfx/tile_on_click"};
// A tap on a tile that another tile covers: soft and dull, a "not this one".
inline constexpr EffectSound coveredTile{"coveredTile", "coveredTileClip", "Sfx/tile_covered"};
inline constexpr EffectSound coin{"coin", "coinSpendClip", "Sfx/coin_spend"};
// The one crush of three, in every mode.
inline constexpr EffectSound crush{"crush", "crushClip", "Sfx/tile_crush"};
inline constexpr EffectSound levelPagination{"levelPagination", "levelPaginationClip",
                                             "Sfx/level_pagination_clicked"};
inline constexpr EffectSound unlockBgAndTheme{"unlockBgAndTheme", "unlockBgAndThemeClip",
                                              "Sfx/unlock_bg_and_theme"};
inline constexpr EffectSound unlockPuzzle{"unlockPuzzle", "unlockPuzzleClip", "Sfx/unlock_puzzle"};
inline constexpr EffectSound gameWinStar{"gameWinStar", "gameWinStarClip", "Sfx/game_win_star"};
inline constexpr EffectSound gameWinSlider{"gameWinSlider", "gameWinSliderClip",
                                           "Sfx/game_win_slider"};
inline constexpr EffectSound goldBrickPop{"goldBrickPop", "goldBrickPopClip", "Sfx/gold_brick_pop"};
inline constexpr EffectSound popup20Star{"popup20Star", "popup20StarClip", "Sfx/popup_20_star"};
inline constexpr EffectSound popupOpen{"popupOpen", "popupOpenClip",
                                       "Sfx/onboarding_tutorial_open"};
inline constexpr EffectSound bombActivate{"bombActivate", "bombActivateClip", "Sfx/bomb_activate"};
inline constexpr EffectSound progressPopup{"progressPopup", "progressPopupClip",
                                           "Sfx/progress_popup"};
// A new best bonus result is announced like milestone progress.
inline constexpr EffectSound bonusLevelNewBest{"bonusLevelNewBest", "progressPopupClip",
                                               "Sfx/progress_popup"};
inline constexpr EffectSound spotlight{"spotlight", "spotlightClip", "Sfx/spotlight"};
// The one looping effect: it falls until the effects are stopped.
inline constexpr EffectSound rain{"rain", "rainClip", "Sfx/rain"};
inline constexpr EffectSound catRun{"catRun", "catRunClip", "Sfx/cat_run"};
inline constexpr EffectSound catDropToBtn{"catDropToBtn", "catDropToBtnClip",
                                          "Sfx/cat_drop_to_btn"};
inline constexpr EffectSound reachGoal{"reachGoal", "reachGoalClip", "Sfx/reached_goal"};
inline constexpr EffectSound combo2{"combo2", "combo2Clip", "Sfx/Combo/combo2"};
inline constexpr EffectSound combo3{"combo3", "combo3Clip", "Sfx/Combo/combo3"};
inline constexpr EffectSound combo4{"combo4", "combo4Clip", "Sfx/Combo/combo4"};
inline constexpr EffectSound combo5{"combo5", "combo5Clip", "Sfx/Combo/combo5"};
inline constexpr EffectSound combo6{"combo6", "combo6Clip", "Sfx/Combo/combo6"};
inline constexpr EffectSound combo7{"combo7", "combo7Clip", "Sfx/Combo/combo7"};
inline constexpr EffectSound combo8{"combo8", "combo8Clip", "Sfx/Combo/combo8"};
inline constexpr EffectSound combo9{"combo9", "combo9Clip", "Sfx/Combo/combo9"};
inline constexpr EffectSound combo10{"combo10", "combo10Clip", "Sfx/Combo/combo10"};
inline constexpr EffectSound fanBombFlying{"fanBombFlying", "fanBombFlyingClip",
                                           "Sfx/fan_bomb_flying"};
inline constexpr EffectSound fanBombExplode{"fanBombExplode", "fanBombExplodeClip",
                                            "Sfx/fan_bomb_explode"};
inline constexpr EffectSound tileSmoke{"tileSmoke", "tileSmokeClip", "Sfx/tile_smoke"};
inline constexpr EffectSound rewardJump{"rewardJump", "rewardJumpClip",
                                        "Sfx/gold_brick_reward_jump"};
inline constexpr EffectSound lightningCharge{"lightningCharge", "lightningChargeClip",
                                             "Sfx/lightning_charge"};
inline constexpr EffectSound lightningStrike{"lightningStrike", "lightningStrikeClip",
                                             "Sfx/lightning_strike"};
inline constexpr EffectSound catGiftBagFlyInJump{"catGiftBagFlyInJump", "catGiftBagFlyInJumpClip",
                                                 "Sfx/catGift_bag_flyin_jump"};
inline constexpr EffectSound readyCount{"readyCount", "readyCountClip",
                                        "Sfx/ChallengeScene/321count"};
inline constexpr EffectSound readyGo{"readyGo", "readyGoClip", "Sfx/ChallengeScene/321go"};

// Every effect, for the tables and the checks over all of them.
inline constexpr auto effects = std::to_array<SoundClip>({
    undo,
    hint,
    shuffle,
    button,
    clickTile,
    coveredTile,
    coin,
    crush,
    levelPagination,
    unlockBgAndTheme,
    unlockPuzzle,
    gameWinStar,
    gameWinSlider,
    goldBrickPop,
    popup20Star,
    popupOpen,
    bombActivate,
    progressPopup,
    bonusLevelNewBest,
    spotlight,
    rain,
    catRun,
    catDropToBtn,
    reachGoal,
    combo2,
    combo3,
    combo4,
    combo5,
    combo6,
    combo7,
    combo8,
    combo9,
    combo10,
    fanBombFlying,
    fanBombExplode,
    tileSmoke,
    rewardJump,
    lightningCharge,
    lightningStrike,
    catGiftBagFlyInJump,
    readyCount,
    readyGo,
});

// The combo chain of the slot bar: chains 2 to 10 each have a clip, any
// other chain none.
const EffectSound* Combo(int chain);

// --- Level ends (SoundManager::StopMusicAndPlaySFX) --------------------------
inline constexpr EndSound gameWin{"gameWin", "gameWinClip", "Sfx/game_win"};
inline constexpr EndSound gameLose{"gameLose", "gameOverClip", "Sfx/game_over"};
inline constexpr EndSound challengeWin{"challengeWin", "challengeWinClip",
                                       "Sfx/ChallengeScene/challenge_win"};
// A finished jigsaw is celebrated like a reward popup.
inline constexpr EndSound puzzleWin{"puzzleWin", "popup20StarClip", "Sfx/popup_20_star"};

inline constexpr auto levelEnds =
    std::to_array<SoundClip>({gameWin, gameLose, challengeWin, puzzleWin});

// --- Loops started by their owner --------------------------------------------
// The countdown of a lit tile bomb, for as long as it waits.
inline constexpr LoopSound bombTicking{"bombTicking", "bombTickingClip", "Sfx/bomb_ticking"};
// The win panel's coins counting up, until they reach their target.
inline constexpr LoopSound coinCounting{"coinCounting", "countingClip", "Sfx/coin_counting"};

inline constexpr auto loops = std::to_array<SoundClip>({bombTicking, coinCounting});

}  // namespace sounds
}  // namespace tritile
