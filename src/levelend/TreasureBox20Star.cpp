/*
 * Shows the treasure popup and pays out what it displays. The amounts and the booster's kind are
 * read back from the popup's own texts and images at the moment of the claim, so whoever fills
 * them in sets the payment. claimed_ guards one showing, and OnEnable clears it for the next.
 */
#include "levelend/TreasureBox20Star.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "analytics/ZentuvaSDK.h"
#include "boosters/BoosterTypeText.h"
#include "boosters/SpecialButtons.h"
#include "engine/World.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/LevelSounds.h"
#include "levelend/GameEndAnim.h"
#include "levelend/RewardRecords.h"
#include "presentation/audio/MusicManager.h"
#include "presentation/audio/SoundKeys.h"

namespace tritile {

// The whole text must be one number: "250" gives 250, while "12x" stops before the end and gives
// 0. Empty text, a leading space or plus sign, a negative number and one too large for int give 0
// as well.
int RewardTextNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end || value < 0) return 0;
  return value;
}

void TreasureBox20Star::Awake() { PopupEndAnim::Awake(); }

void TreasureBox20Star::Start() {
  CheckWired({{"animator", bool(animator)},
              {"coinText", bool(coinText)},
              {"boosterText", bool(boosterText)},
              {"imageUndo", bool(imageUndo)},
              {"imageHint", bool(imageHint)},
              {"imageShuffle", bool(imageShuffle)},
              {"speicalButtonsScript", bool(speicalButtonsScript)},
              {"gameEndAnimScript", bool(gameEndAnimScript)}});
  PlayPopupOpenSFX();
}

void TreasureBox20Star::OnEnable() {
  PopupEndAnim::OnEnable();
  claimed_ = false;
}

void TreasureBox20Star::PlayPopupOpenSFX() {
  if (MusicManager* music = MusicManager::instance(world())) music->StopMusic();
  PlayLevelSound(world(), sounds::popup20Star);
}

// If several images are active, hint wins over shuffle, and undo is the fallback.
BoosterType TreasureBox20Star::ShownBooster() const {
  if (imageHint && imageHint->activeSelf()) return BoosterType::hint;
  if (imageShuffle && imageShuffle->activeSelf()) return BoosterType::shuffle;
  return BoosterType::undo;
}

void TreasureBox20Star::EarnedTreasureForGameWinReward(int times) {
  // The ad's reward and a press of the plain claim may both arrive before
  // the popup has closed: the treasure is paid once.
  if (claimed_) return;
  // Set before anything is paid, so a second call that arrives during the steps below already
  // finds it.
  claimed_ = true;
  PlayLevelSound(world(), sounds::coin);
  // With times 2, a coin text of "50" and a booster text of "2" pay 100 coins and 4 boosters. A
  // missing text pays 0 of its kind.
  const int coins = times * RewardTextNumber(coinText ? coinText->text() : std::string());
  const int boosters = times * RewardTextNumber(boosterText ? boosterText->text() : std::string());
  const BoosterType type = ShownBooster();
  SaveStore& save = *world().Get<SaveStore>();
  save.SetInt(keys::Coins, save.GetInt(keys::Coins) + coins);
  for (int i = 0; i < boosters; ++i) {
    if (speicalButtonsScript) speicalButtonsScript->AddBoosterCount(type, 1);
  }
  SendChestRewardRecords(world(), "game_win_20_stars", coins, type, boosters);
  if (ZentuvaSDK* sdk = ZentuvaSDK::Instance(world())) sdk->CallSendAppsFlyerEvent("af_rv_treasure_box_for_game_win");
  // Closing comes after the texts and images have been read, as they are the only source of the
  // amounts.
  StartClosing();
  if (gameEndAnimScript) gameEndAnimScript->ResetGameWinStars();
}

void TreasureBox20Star::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["claimed"] = claimed_;
  fields["booster"] = BoosterTypeText(ShownBooster());
  fields["coins"] = coinText ? coinText->text() : std::string();
  fields["boosterCount"] = boosterText ? boosterText->text() : std::string();
}

}  // namespace tritile
