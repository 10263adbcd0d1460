/*
 * Runs the prize wheel: it lays out six shuffled rewards, draws a result, turns the wheel to it
 * and pays. The reward is settled in StartRotation, before the wheel moves; the animation only
 * follows the chosen stop. PayReward then books it through the path for the current scene. The
 * spinning_ flag ties the two together, so each started spin is paid at most once and a second
 * can't start in between.
 */
#include "wheel/LuckyWheel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "boosters/SpecialButtons.h"
#include "engine/World.h"
#include "engine/services/RandomSource.h"
#include "engine/services/ShuffleList.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "home/HomeManager.h"
#include "level/LevelSounds.h"
#include "presentation/popups/PopupClips.h"
#include "levelend/TreasureBox20Star.h"
#include "presentation/audio/SoundKeys.h"
#include "wheel/LuckyWheelClips.h"

namespace tritile {

// InitLuckyWheel compares these strings literally. A new name without a branch there would be
// treated as a shuffle booster.
const std::array<std::string, LuckyWheel::kSlots>& LuckyWheel::RewardNames() {
  static const std::array<std::string, kSlots> names{"30_coins", "50_coins", "200_coins", "undo", "shuffle", "hint"};
  return names;
}

// Connects the closing event to the handler that hides the popup, so the object stays active until
// that event arrives.
void LuckyWheel::Awake() { On("LuckyWheelPopupClosed", [this] { LuckyWheelPopupClosed(); }); }

// The popup starts hidden, so this runs the first time it is shown: the
// slots are laid out once per scene, however often it opens.
void LuckyWheel::Start() {
  bool slotsWired = true;
  for (int i = 0; i < kSlots; ++i) slotsWired = slotsWired && slot_images[i] && slot_texts[i];
  CheckWired({{"slot_images, slot_texts", slotsWired},
              {"rewardPopupImage", bool(rewardPopupImage)},
              {"rewardPopupText", bool(rewardPopupText)},
              {"wheelRotation", bool(wheelRotation)}});
  // Each scene pays through its own: the level's booster buttons, the
  // home's coin counters.
  if (world().activeSceneName() == "HomeScene") {
    CheckWired({{"homeManagerScript", bool(homeManagerScript)}});
  } else {
    CheckWired({{"specialButtonsScript", bool(specialButtonsScript)}});
  }
  // StartRotation may have laid the slots out already. Doing it again would shuffle them and
  // change the amounts under a spin that has been drawn.
  if (!laidOut_) InitLuckyWheel();
}

// Takes the list by value and returns the shuffled copy, so a caller's own list changes only if it
// assigns the result back.
std::vector<std::string> LuckyWheel::ShuffleList(std::vector<std::string> oldTiles) {
  engine::ShuffleList(oldTiles, *world().services().random);
  return oldTiles;
}

// Fills the slots in shuffled order. Coin amounts come with the name, while booster amounts are
// drawn here. If "50_coins" lands first, slot 0 gets the coin type and the text "50". The amount
// is kept nowhere but in that text, which SlotAmount reads back later.
void LuckyWheel::InitLuckyWheel() {
  rewards_.assign(RewardNames().begin(), RewardNames().end());
  rewards_ = ShuffleList(std::move(rewards_));
  engine::RandomSource& random = *world().services().random;
  for (int i = 0; i < kSlots; ++i) {
    const std::string& name = rewards_[static_cast<std::size_t>(i)];
    LuckyWheelRewardType type = LuckyWheelRewardType::coin;
    std::string amount;
    if (name == "30_coins") {
      amount = "30";
    } else if (name == "50_coins") {
      amount = "50";
    } else if (name == "200_coins") {
      amount = "200";
    } else {
      type = name == "undo" ? LuckyWheelRewardType::undo
             : name == "hint" ? LuckyWheelRewardType::hint
                              : LuckyWheelRewardType::shuffle;
      amount = std::to_string(random.Range(1, 4));
    }
    slot_types[static_cast<std::size_t>(i)] = type;
    if (slot_images[i]) slot_images[i]->SetSprite(IconOf(type));
    if (slot_texts[i]) slot_texts[i]->SetText(amount);
  }
  laidOut_ = true;
}

// The coin case leaves the switch for the shared return at the end, so a value outside the listed
// ones also gets the coin icon.
const std::string& LuckyWheel::IconOf(LuckyWheelRewardType type) const {
  switch (type) {
    case LuckyWheelRewardType::undo: return icon_undo;
    case LuckyWheelRewardType::hint: return icon_hint;
    case LuckyWheelRewardType::shuffle: return icon_shuffle;
    case LuckyWheelRewardType::coin: break;
  }
  return icon_coin;
}

// The slot pays the number its text shows, which is what the player read.
int LuckyWheel::SlotAmount(int slot) const {
  return slot_texts[slot] ? RewardTextNumber(slot_texts[slot]->text()) : 0;
}

void LuckyWheel::Log(const std::string& line) const {
  if (const GlobalVariables* globals = world().Get<GlobalVariables>()) globals->PrintZentuvaLog(line);
}

void LuckyWheel::OpenLuckyWheelPopup() {
  // An open popup is left alone, so a repeated call doesn't play the opening sound again.
  if (gameObject().activeSelf()) return;
  PlayLevelSound(world(), sounds::popupOpen);
  gameObject().SetActive(true);
}

void LuckyWheel::ADFreeSpinBtnClicked() {
  // Both buttons are locked before the spin is tried and come back by timer, whether or not the
  // spin starts. The close button is handled separately and waits for the payment.
  if (luckywheelADFreeButton) StopContinusClick(*luckywheelADFreeButton, kFreeSpinLockSeconds);
  if (nothanksButton) StopContinusClick(*nothanksButton, kFreeSpinLockSeconds);
  StartRotation();
}

// Draws the result and starts the wheel. The first draw r chooses the kind: 0 to 9 is the jackpot,
// 10 to 54 is slot 0, and anything higher is slot 2. For example, r = 40 pays what slot 0 shows.
// The other four slots are displayed but are not stops of this draw.
void LuckyWheel::StartRotation() {
  if (spinning_) {
    Log("[LuckyWheel] a spin is still running; this one is not started");
    return;
  }
  // A spin may be paid for before the popup was ever shown.
  if (!laidOut_) InitLuckyWheel();
  engine::RandomSource& random = *world().services().random;
  const int r = random.Range(0, 100);
  int rotationType;
  if (r <= 9) {
    // A second draw splits the jackpot: up to 49 gives coins, above that hints. The amounts are
    // constants and don't depend on what the slots show.
    if (random.Range(0, 100) <= 49) {
      actualRewardType = LuckyWheelRewardType::coin;
      actualRewardCount = kJackpotCoins;
    } else {
      actualRewardType = LuckyWheelRewardType::hint;
      actualRewardCount = kJackpotHints;
    }
    rotationType = LuckyWheelClips::kStopOnJackpot;
    Log("Is Jackpot!");
  } else {
    const int slot = r <= 54 ? 0 : 2;
    actualRewardType = slot_types[static_cast<std::size_t>(slot)];
    // The type and the amount must come from the same slot as the stop chosen below, or the wheel
    // would halt on one prize and pay another.
    actualRewardCount = SlotAmount(slot);
    rotationType = slot == 0 ? LuckyWheelClips::kStopOnSlot0 : LuckyWheelClips::kStopOnSlot2;
    Log(slot == 0 ? "Is type 1!" : "Is type 3!");
  }
  spinning_ = true;
  ++spins_;
  // Closing stays blocked until PayReward, so the popup can't be closed with this button while a
  // reward is outstanding.
  if (closeButton) closeButton->SetInteractable(false);
  if (wheelRotation) wheelRotation->SetInteger(LuckyWheelClips::kParameter, rotationType);
  // The reward popup is filled in at once, from the same two fields that the payment uses later,
  // so the shown and the paid reward agree.
  SetRewardPopup();
}

void LuckyWheel::SetRewardPopup() {
  if (rewardPopupText) rewardPopupText->SetText(std::to_string(actualRewardCount));
  if (rewardPopupImage) rewardPopupImage->SetSprite(IconOf(actualRewardType));
}

void LuckyWheel::PayReward() {
  // A call with no spin running pays nothing. The flag is cleared before the claim, so a repeated
  // call can't pay the same spin twice.
  if (!spinning_) return;
  spinning_ = false;
  ++paid_;
  if (closeButton) closeButton->SetInteractable(true);
  if (world().activeSceneName() == "HomeScene") {
    ClaimRewardForHomeScene();
  } else {
    ClaimReward();
  }
}

// Coins go straight into the save, while boosters go through the level's button script rather than
// the saved counts used on the home scene.
void LuckyWheel::ClaimReward() {
  PlayLevelSound(world(), sounds::coin);
  SaveStore& save = *world().Get<SaveStore>();
  if (actualRewardType == LuckyWheelRewardType::coin) {
    save.SetInt(keys::Coins, save.GetInt(keys::Coins) + actualRewardCount);
  } else if (specialButtonsScript) {
    specialButtonsScript->AddBoosterCount(LuckyWheelBooster(actualRewardType), actualRewardCount);
  }
}

void LuckyWheel::ClaimRewardForHomeScene() {
  PlayLevelSound(world(), sounds::coin);
  SaveStore& save = *world().Get<SaveStore>();
  if (actualRewardType == LuckyWheelRewardType::coin) {
    // The new total is kept in a variable so that the save and the counters on screen get the same
    // number.
    const int coins = save.GetInt(keys::Coins) + actualRewardCount;
    save.SetInt(keys::Coins, coins);
    if (homeManagerScript) homeManagerScript->UpdateHomeSceneCoinBulletins(coins);
    return;
  }
  const IntKey key = keys::BoosterCount(LuckyWheelBooster(actualRewardType));
  // The booster count is written directly to the save here and held to kBoosterCap; whatever would
  // go beyond the cap is dropped. Coins have no such limit in this method.
  save.SetInt(key, std::min(save.GetInt(key) + actualRewardCount, kBoosterCap));
}

void LuckyWheel::StopContinusClick(engine::Button& buttonObj, float delay) {
  buttonObj.SetInteractable(false);
  EnableButtonAfterDelay(engine::Handle<engine::Button>(buttonObj), delay);
}

void LuckyWheel::EnableButtonAfterDelay(engine::Handle<engine::Button> buttonObj, float seconds) {
  // The handle is captured by value and tested when the delay ends, because the button may be gone
  // by then.
  Invoke([buttonObj] {
    if (buttonObj) buttonObj->SetInteractable(true);
  }, seconds);
}

void LuckyWheel::LuckyWheelPopupClosed() { gameObject().SetActive(false); }

void LuckyWheel::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["rewards"] = rewards_;
  nlohmann::ordered_json types = nlohmann::ordered_json::array();
  nlohmann::ordered_json amounts = nlohmann::ordered_json::array();
  for (int i = 0; i < kSlots; ++i) {
    types.push_back(LuckyWheelRewardTypeName(slot_types[static_cast<std::size_t>(i)]));
    // Read from the slot texts just as a spin does, so the report gives the amounts a slot would
    // pay; a slot without a text reports 0.
    amounts.push_back(SlotAmount(i));
  }
  fields["slot_types"] = types;
  fields["slot_amounts"] = amounts;
  fields["actualRewardType"] = LuckyWheelRewardTypeName(actualRewardType);
  fields["actualRewardCount"] = actualRewardCount;
  fields["spinning"] = spinning_;
  // Spins counts starts and paid counts payments, so they differ by one while a spin is running
  // and are equal otherwise.
  fields["spins"] = spins_;
  fields["paid"] = paid_;
}

}  // namespace tritile
