#pragma once

#include "boosters/BoosterShop.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "foundation/BoosterType.h"
#include "presentation/audio/SoundKey.h"

namespace tritile {

class SaveStore;
class SpecialButtons;
class TipBanner;

// The shop of the main level: boosters for 100 coins each, and the booster
// popup the booster buttons open when the player is out of stock and short
// of coins. Closing the shop without having bought anything during this
// visit of the level scene offers the last booster that ran out once more.
class Shop : public engine::Component, public BoosterShop {
 public:
  static constexpr int kBoosterPrice = 100;

  engine::Handle<engine::GameObject> shopPopup;
  engine::Handle<engine::GameObject> boosterPopup;
  engine::Handle<engine::GameObject> boosterPopupUndoImage;
  engine::Handle<engine::GameObject> boosterPopupHintImage;
  engine::Handle<engine::GameObject> boosterPopupShuffleImage;
  bool purchased = false;
  BoosterType boosterType = BoosterType::undo;
  engine::Handle<SpecialButtons> speicalButtonsScript;
  engine::Handle<engine::Text> coinsBulletin;
  engine::Handle<TipBanner> tipBannerScript;

  void OpenShop();
  void CloseShopButtonClicked();
  void BuyUndoButtonClicked() { HandleBuy(BoosterType::undo); }
  void BuyHintButtonClicked() { HandleBuy(BoosterType::hint); }
  void BuyShuffleButtonClicked() { HandleBuy(BoosterType::shuffle); }
  void HandleBuy(BoosterType typeToBuy);
  void BoosterPlusOneByType(BoosterType type);
  void ShowBoosterPopup();
  void SetBoosterPopupImage();
  void OfferBooster(BoosterType type) override;

  std::string TypeName() const override { return "Shop"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Start() override;

 private:
  void PlaySound(const EffectSound& sound);
  SaveStore& save() const;
};

}  // namespace tritile
