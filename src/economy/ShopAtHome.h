#pragma once

#include <array>
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "foundation/BoosterType.h"
#include "presentation/popups/PopupEndAnim.h"

namespace tritile {

class SaveStore;
class TipBanner;

// The home scene's shop: boosters for 100 coins each, as in the level's
// shop, but the stock is written to the save directly and knows no cap (the
// level's booster buttons stop at 99; at home a stock of 99 becomes 100).
class ShopAtHome : public engine::Component {
 public:
  static constexpr int kBoosterPrice = 100;

  // The shop page, and how it closes (through its clip).
  engine::Handle<engine::GameObject> shop;
  engine::Handle<PopupEndAnim> shopClosing;
  // The page's own coin text.
  engine::Handle<engine::Text> coinsBulletin;
  // The stock of each booster on the page ("x 3"), in booster order.
  std::array<engine::Handle<engine::Text>, 3> stockTexts;
  engine::Handle<TipBanner> tipBannerScript;
  // The home page's coin counters, told the new balance after a purchase.
  std::function<void(int)> homeSceneCoinBulletins;

  void OpenShop();
  void CloseShop();
  void BuyUndoButtonClicked() { HandleBuy(BoosterType::undo); }
  void BuyHintButtonClicked() { HandleBuy(BoosterType::hint); }
  void BuyShuffleButtonClicked() { HandleBuy(BoosterType::shuffle); }
  void HandleBuy(BoosterType typeToBuy);
  void BoosterPlusOneByType(BoosterType type);

  std::string TypeName() const override { return "ShopAtHome"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Start() override;

 private:
  void ShowCoins(int coins);
  void ShowStocks();
  SaveStore& save() const;
};

}  // namespace tritile
