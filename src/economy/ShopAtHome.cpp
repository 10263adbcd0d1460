/*
 * Sells boosters on the home scene, with the save as the source of both balance and stock. A
 * purchase writes the raised stock and then the lowered balance, rewrites the page's texts, and
 * passes the new balance to the callback for the counters outside the page.
 */
#include "economy/ShopAtHome.h"

#include <nlohmann/json.hpp>

#include "economy/BoosterPurchaseRecords.h"
#include "engine/World.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/tips/TipBanner.h"

namespace tritile {

namespace {
// The order must match stockTexts, because ShowStocks pairs the two by index: text 0 shows undo, 1
// hint, 2 shuffle. A longer stockTexts needs more entries here too.
constexpr BoosterType kBoosters[] = {BoosterType::undo, BoosterType::hint, BoosterType::shuffle};
// A player who never had a balance written reads the first start's.
constexpr int kCoinsFallback = *keys::Coins.FirstValue();
}  // namespace

SaveStore& ShopAtHome::save() const { return *world().Get<SaveStore>(); }

void ShopAtHome::Start() {
  CheckWired({{"shop", bool(shop)}, {"coinsBulletin", bool(coinsBulletin)}});
  ShowCoins(save().GetInt(keys::Coins, kCoinsFallback));
  ShowStocks();
}

void ShopAtHome::ShowCoins(int coins) {
  if (coinsBulletin) coinsBulletin->SetText(std::to_string(coins));
}

void ShopAtHome::ShowStocks() {
  for (std::size_t i = 0; i < stockTexts.size(); ++i) {
    if (stockTexts[i]) stockTexts[i]->SetText("x" + std::to_string(save().GetInt(keys::BoosterCount(kBoosters[i]))));
  }
}

void ShopAtHome::OpenShop() {
  SoundManager::PlaySound(world(), sounds::button);
  // Other popups of the home scene pay coins and boosters too (the daily
  // gift, the wheel): the page reads the save afresh.
  ShowCoins(save().GetInt(keys::Coins, kCoinsFallback));
  ShowStocks();
  if (shop) shop->SetActive(true);
}

void ShopAtHome::CloseShop() {
  // With a closing clip wired, hiding the page is left to it; the early return also keeps the
  // button sound from playing twice.
  if (shopClosing) {
    shopClosing->CloseButtonClicked();  // plays the button sound itself
    return;
  }
  SoundManager::PlaySound(world(), sounds::button);
  if (shop) shop->SetActive(false);
}

void ShopAtHome::HandleBuy(BoosterType typeToBuy) {
  // The check and the subtraction below must use the same fallback, or a player without a saved
  // balance would be checked against one amount and charged from another.
  if (save().GetInt(keys::Coins, kCoinsFallback) < kBoosterPrice) {
    if (tipBannerScript) tipBannerScript->ShowTip(TipsType::NoCoins);
    return;
  }
  SoundManager::PlaySound(world(), sounds::coin);
  BoosterPlusOneByType(typeToBuy);
  SendBoosterPurchaseRecords(world(), typeToBuy, "shopAtHome", kBoosterPrice);
  const int coins = save().GetInt(keys::Coins, kCoinsFallback) - kBoosterPrice;
  save().SetInt(keys::Coins, coins);
  ShowCoins(coins);
  // ShowStocks reads the save, so it has to come after BoosterPlusOneByType has written the new
  // count.
  ShowStocks();
  if (homeSceneCoinBulletins) homeSceneCoinBulletins(coins);
  if (tipBannerScript) tipBannerScript->ShowTip(TipsType::PurchaseSuccess);
}

void ShopAtHome::BoosterPlusOneByType(BoosterType type) {
  const IntKey key = keys::BoosterCount(type);
  save().SetInt(key, save().GetInt(key) + 1);
}

void ShopAtHome::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["shown"] = shop && shop->activeSelf();
  // An unwired text gives an empty string, so the field is present either way.
  fields["coinsText"] = coinsBulletin ? coinsBulletin->text() : std::string();
}

}  // namespace tritile
