/*
 * Sells boosters in the level against the saved coin balance and drives the booster popup. A
 * purchase checks the balance, hands the booster to the special buttons, reports it, and then
 * writes the lowered balance to the save and the coin text. OfferBooster stores the type the popup
 * shows, and closing the shop with nothing bought brings the popup back with that stored type.
 */
#include "economy/Shop.h"

#include <nlohmann/json.hpp>

#include "boosters/BoosterTypeText.h"
#include "boosters/SpecialButtons.h"
#include "economy/BoosterPurchaseRecords.h"
#include "engine/World.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/tips/TipBanner.h"

namespace tritile {

SaveStore& Shop::save() const { return *world().Get<SaveStore>(); }

void Shop::PlaySound(const EffectSound& sound) { SoundManager::PlaySound(world(), sound); }

void Shop::Start() {
  CheckWired({{"shopPopup", bool(shopPopup)},
              {"boosterPopup", bool(boosterPopup)},
              {"boosterPopupUndoImage", bool(boosterPopupUndoImage)},
              {"boosterPopupHintImage", bool(boosterPopupHintImage)},
              {"boosterPopupShuffleImage", bool(boosterPopupShuffleImage)},
              {"speicalButtonsScript", bool(speicalButtonsScript)},
              {"coinsBulletin", bool(coinsBulletin)},
              {"tipBannerScript", bool(tipBannerScript)}});
  purchased = false;
  if (coinsBulletin) coinsBulletin->SetText(std::to_string(save().GetInt(keys::Coins)));
}

void Shop::OpenShop() {
  PlaySound(sounds::button);
  // The balance moves during a level (a lucky wheel's coins, a revive
  // bought with coins), so the shop reads it afresh whenever it opens.
  if (coinsBulletin) coinsBulletin->SetText(std::to_string(save().GetInt(keys::Coins)));
  if (shopPopup) shopPopup->SetActive(true);
}

void Shop::CloseShopButtonClicked() {
  PlaySound(sounds::button);
  if (shopPopup) shopPopup->SetActive(false);
  // Opening the shop does not clear the flag, only Start does, so one purchase also keeps the
  // popup away on later closes.
  if (!purchased) ShowBoosterPopup();
}

void Shop::HandleBuy(BoosterType typeToBuy) {
  // A balance equal to the price is enough: 100 coins buy one booster and leave 0, while 99 bring
  // up the tip and change nothing.
  if (save().GetInt(keys::Coins) < kBoosterPrice) {
    if (tipBannerScript) tipBannerScript->ShowTip(TipsType::NoCoins);
    return;
  }
  PlaySound(sounds::coin);
  BoosterPlusOneByType(typeToBuy);
  SendBoosterPurchaseRecords(world(), typeToBuy, "shop", kBoosterPrice);
  // Read again instead of reusing the value checked above, so a change made by the calls in
  // between is not overwritten. A balance of 250 becomes 150.
  const int coins = save().GetInt(keys::Coins) - kBoosterPrice;
  save().SetInt(keys::Coins, coins);
  if (coinsBulletin) coinsBulletin->SetText(std::to_string(coins));
  purchased = true;
  if (tipBannerScript) tipBannerScript->ShowTip(TipsType::PurchaseSuccess);
}

void Shop::BoosterPlusOneByType(BoosterType type) {
  if (speicalButtonsScript) speicalButtonsScript->AddBoosterCount(type, 1);
}

void Shop::OfferBooster(BoosterType type) {
  boosterType = type;
  ShowBoosterPopup();
}

void Shop::ShowBoosterPopup() {
  // The image is chosen first, so the popup does not appear with the previous type's picture.
  SetBoosterPopupImage();
  if (boosterPopup) boosterPopup->SetActive(true);
}

void Shop::SetBoosterPopupImage() {
  // Each image is set by its own comparison, so the one shown before goes off without a separate
  // reset.
  if (boosterPopupUndoImage) boosterPopupUndoImage->SetActive(boosterType == BoosterType::undo);
  if (boosterPopupHintImage) boosterPopupHintImage->SetActive(boosterType == BoosterType::hint);
  if (boosterPopupShuffleImage) boosterPopupShuffleImage->SetActive(boosterType == BoosterType::shuffle);
}

void Shop::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["purchased"] = purchased;
  fields["boosterType"] = BoosterTypeText(boosterType);
}

}  // namespace tritile
