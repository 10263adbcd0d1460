/*
 * Opens the end panels and makes the win's payout. A win runs in one pass: the stars, coins,
 * slider and headline are set from the save store, the coins are paid, the container is activated,
 * and then the analytics go out with the same coin amount. The loss side only forwards to the lose
 * panel's script. At scene start the saved loss count decides whether the extra-slot offer is
 * scheduled.
 */
#include "levelend/GameUnlockPopupManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "analytics/ZentuvaReqDataCoinGet.h"
#include "analytics/ZentuvaReqDataLevelEnd.h"
#include "analytics/ZentuvaSDK.h"
#include "boosters/WinCoinRange.h"
#include "engine/World.h"
#include "engine/services/Clock.h"
#include "engine/services/RandomSource.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/LevelSounds.h"
#include "level/Timer.h"
#include "levelend/GameEndAnim.h"
#include "levelend/GameEndLoseAnim.h"
#include "levelend/GameWinRules.h"
#include "levelend/RatingPopup.h"
#include "levelend/UnlockSlotPopup.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/localization/Languages.h"

namespace tritile {

void GameUnlockPopupManager::Start() {
  // winHeadline and languagesScript are left out of this list; the win popup checks both where it
  // uses them.
  CheckWired({{"timerScript", bool(timerScript)},
              {"winContainer", bool(winContainer)},
              {"star1NoEffect", bool(star1NoEffect)},
              {"star2NoEffect", bool(star2NoEffect)},
              {"star3NoEffect", bool(star3NoEffect)},
              {"gameWinRewardCoins", bool(gameWinRewardCoins)},
              {"gameWinRewardStarsSlider", bool(gameWinRewardStarsSlider)},
              {"gameWinRewardStarsSliderText", bool(gameWinRewardStarsSliderText)},
              {"gameEndAnimScript", bool(gameEndAnimScript)},
              {"gameEndLoseAnimScript", bool(gameEndLoseAnimScript)},
              {"unlockSlotPopup", bool(unlockSlotPopup)},
              {"ratingPopupScript", bool(ratingPopupScript)}});
  ManageUnlock8thSlotPopup();
}

void GameUnlockPopupManager::ManageUnlock8thSlotPopup() {
  const int losses = world().Get<SaveStore>()->GetInt(keys::CurrentLevelLostTimes);
  // Exact matches, not a threshold: 1, 3 or 5 losses schedule nothing.
  if (losses != 2 && losses != 4) return;
  Invoke([this] { ShowUnlockSlotPopupAfterDelayCo(); }, kUnlockSlotOfferDelay);
}

void GameUnlockPopupManager::ShowUnlockSlotPopupAfterDelayCo() {
  if (unlockSlotPopup) unlockSlotPopup->ShowOffer();
}

void GameUnlockPopupManager::ShowGameWinPopup() {
  // One win, one payout, however often the level controller calls.
  if (winShown_) return;
  // Nothing here resets the flag, so it holds for this component's lifetime.
  winShown_ = true;
  PlayLevelEndSound(world(), sounds::gameWin);
  SaveStore& save = *world().Get<SaveStore>();
  const int level = save.GetInt(keys::CurrentLevel, 1);
  // Lights the stars already saved for this level: a best of 2 turns on the first two and turns
  // off the third.
  const int best = save.GetInt(keys::LevelStars(level));
  const std::array<engine::Handle<engine::GameObject>, 3> earlier{star1NoEffect, star2NoEffect, star3NoEffect};
  for (int i = 0; i < 3; ++i) {
    if (earlier[i]) earlier[i]->SetActive(i < best);
  }
  engine::RandomSource* random = world().services().random;
  // Without a random source the win still pays, at the minimum.
  const int coins = random ? random->Range(WinCoinRange::minGameWinCoin, WinCoinRange::maxGameWinCoin)
                           : WinCoinRange::minGameWinCoin;
  if (gameEndAnimScript) gameEndAnimScript->SetGameWinPopupCoin(coins);
  // The coins are saved here, not when the panel's count-up ends, so leaving the panel early does
  // not lose them.
  save.SetInt(keys::Coins, save.GetInt(keys::Coins) + coins);
  save.SetInt(keys::PawCoinCount, save.GetInt(keys::PawCoinCount) + 1);
  // The clamp affects only what is shown; the saved total stays as it is.
  const int collected = std::clamp(save.GetInt(keys::GameWinStars), 0, GameWinRules::kTreasureStars);
  if (gameWinRewardStarsSlider) {
    // The cast keeps the division in floating point: 7 of 20 gives 0.35, where integer division
    // would give 0 until the bar is full. The label below spells out its 20, so it has to change
    // along with kTreasureStars.
    gameWinRewardStarsSlider->SetValue(static_cast<float>(collected) / GameWinRules::kTreasureStars);
  }
  if (gameWinRewardStarsSliderText) gameWinRewardStarsSliderText->SetText(std::to_string(collected) + "/20");
  if (winHeadline) {
    // Without a languages script, level 12 reads "Level 12".
    winHeadline->SetText((languagesScript ? languagesScript->TranslateTopLevel() : std::string("Level")) + " " +
                         std::to_string(level));
  }
  if (winContainer) winContainer->SetActive(true);
  SendGameWinLogs(coins);
  if (ratingPopupScript && !ratingPopupScript->IsBlockRatingLocale()) ratingPopupScript->ShowAndroidRatingPopup();
}

void GameUnlockPopupManager::ShowLosePopup() {
  if (gameEndLoseAnimScript) gameEndLoseAnimScript->ShowLosePopup();
}

void GameUnlockPopupManager::SendGameWinLogs(int randomCoinCount) {
  ZentuvaSDK* sdk = ZentuvaSDK::Instance(world());
  // Without an SDK instance nothing is logged, and the payout is already done by then.
  if (!sdk) return;
  const SaveStore& save = *world().Get<SaveStore>();
  auto coin = sdk->NewRecord<ZentuvaReqDataCoinGet>();
  coin.g_coin_type = "coin";
  coin.g_get_source = "game_win";
  coin.g_get_count = randomCoinCount;
  sdk->SendEvent("g_coin_get", coin);
  // Read from the save again, so the current level must not advance before this call, or the win
  // is logged under the wrong level.
  const int level = save.GetInt(keys::CurrentLevel, 1);
  auto end = sdk->NewRecord<ZentuvaReqDataLevelEnd>();
  end.g_level_id = level;
  end.g_level_result = "success";
  // The level time is filled in only when there is a clock; the stars fall back to 0 without a
  // timer.
  if (const engine::Clock* clock = world().services().clock) end.g_level_time = ZentuvaReqDataLevelEnd::LevelTime(save, *clock);
  end.g_level_stars = timerScript ? timerScript->levelStarCount : 0;
  sdk->SendEvent("g_level_end", end);
  sdk->LogLevelPass(level);
}

void GameUnlockPopupManager::DescribeFields(nlohmann::ordered_json& fields) const {
  // Reports whether the container is active now, not the winShown_ flag, which stays true after
  // the panel is hidden.
  fields["winShown"] = winContainer && winContainer->activeSelf();
}

}  // namespace tritile
