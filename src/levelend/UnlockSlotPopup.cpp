/*
 * Leads the player from the offer to the payment popup and opens the locked slot. Paying with
 * coins ends in EarnedUnlockSlotReward, which can also be called directly for a grant that costs
 * no coins. slotUnlocked_ records the result, and no method here sets it back.
 */
#include "levelend/UnlockSlotPopup.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/Hand.h"
#include "level/LevelSounds.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/tips/TipBanner.h"

namespace tritile {

void UnlockSlotPopup::Start() {
  CheckWired({{"unlockSlotPopup", bool(unlockSlotPopup)},
              {"unlockSlotShopPopup", bool(unlockSlotShopPopup)},
              {"tipBannerScript", bool(tipBannerScript)},
              {"handScript", bool(handScript)},
              {"slotLockButton", bool(slotLockButton)}});
  coinsToBuy = 300;
}

void UnlockSlotPopup::ShowOffer() {
  if (slotUnlocked_ || !unlockSlotPopup) return;
  PlayLevelSound(world(), sounds::levelPagination);
  unlockSlotPopup->SetActive(true);
}

void UnlockSlotPopup::UnlockSlotButtonClicked() {
  PlayLevelSound(world(), sounds::button);
  if (unlockSlotPopup) unlockSlotPopup->SetActive(false);
  if (unlockSlotShopPopup) unlockSlotShopPopup->SetActive(true);
}

void UnlockSlotPopup::BuyWithCoinButtonClicked() {
  PlayLevelSound(world(), sounds::button);
  SaveStore& save = *world().Get<SaveStore>();
  const int coins = save.GetInt(keys::Coins);
  // A balance equal to the price is enough: 300 coins buy the slot and leave 0. This test comes
  // first, so a player who is short gets the tip and loses nothing.
  if (coins < coinsToBuy) {
    if (tipBannerScript) tipBannerScript->ShowTip(TipsType::NoCoins);
    return;
  }
  // Must stay ahead of the deduction: the grant below ignores an open slot, so the coins would be
  // gone for nothing.
  if (slotUnlocked_) return;
  save.SetInt(keys::Coins, coins - coinsToBuy);
  EarnedUnlockSlotReward();
}

void UnlockSlotPopup::EarnedUnlockSlotReward() {
  // Both popups close before the check for an open slot, so even a repeated grant clears the
  // screen.
  if (unlockSlotPopup) unlockSlotPopup->SetActive(false);
  if (unlockSlotShopPopup) unlockSlotShopPopup->SetActive(false);
  if (slotUnlocked_) return;
  slotUnlocked_ = true;
  // Assigned as the new total, not added to the old count.
  if (handScript) handScript->availableSlotsCount = kExtraSlots;
  if (slotLockButton) {
    slotLockButton->SetInteractable(false);
    if (auto* image = slotLockButton->gameObject().GetComponent<engine::Image>()) image->SetSprite("ui/slot");
    if (auto* unlock = slotLockButton->gameObject().GetComponent<engine::Animator>()) unlock->SetTrigger("Unlock");
  }
  Invoke([this] { PlayLevelSound(world(), sounds::popupOpen); }, kOpenSoundDelay);
}

void UnlockSlotPopup::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["slotUnlocked"] = slotUnlocked_;
  fields["offerShown"] = unlockSlotPopup && unlockSlotPopup->activeSelf();
  fields["paymentShown"] = unlockSlotShopPopup && unlockSlotShopPopup->activeSelf();
}

}  // namespace tritile
