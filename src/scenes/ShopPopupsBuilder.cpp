/*
 * Builds the Shop component and the two popups that work with it. The Shop is made first, because
 * both popup builders write references to their pieces into its fields and their buttons call back
 * into it through a handle. The booster shop sells three boosters at one price; the free offer can
 * lead on to that shop. The offer's video button comes back to the caller with no handler set.
 */
#include "scenes/ShopPopupsBuilder.h"

#include <string>
#include <utility>

#include "presentation/localization/LabelKeys.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCloseSize{90, 90};

// The booster shop.
constexpr Vec2 kShopPanelSize{860, 980};
constexpr Vec2 kShopTitleAt{0, 400};
constexpr Vec2 kShopTitleSize{700, 90};
constexpr float kShopTitleFont = 60;
constexpr Vec2 kCoinAt{-90, 300};
constexpr Vec2 kCoinSize{60, 60};
constexpr Vec2 kCoinsTextAt{40, 300};
constexpr Vec2 kCoinsTextSize{240, 60};
constexpr float kCoinsTextFont = 44;
// One line per booster, top down: its icon on the left, its buy button.
constexpr float kFirstBuyY = 150;
// Rows go down from 150: the three boosters land at y 150, -20 and -190. An icon is 130 high, so
// 40 units stay free between two rows.
constexpr float kBuyPitch = 170;
constexpr float kBuyIconX = -220;
constexpr Vec2 kBuyIconSize{130, 130};
constexpr float kBuyButtonX = 140;
constexpr Vec2 kBuyButtonSize{300, 110};
// The panel's corner is at (430, 490); with half a button of 45 the edges come to 425 and 485, 5
// units inside it.
constexpr Vec2 kShopCloseAt{380, 440};

// The free booster offer; the three booster pictures share one place, the
// shop shows the one on offer.
constexpr Vec2 kOfferPanelSize{760, 800};
constexpr Vec2 kOfferTitleAt{0, 300};
constexpr Vec2 kOfferTitleSize{700, 90};
constexpr float kOfferTitleFont = 54;
constexpr Vec2 kOfferImageAt{0, 150};
constexpr Vec2 kOfferImageSize{200, 200};
constexpr Vec2 kOfferTextAt{0, 0};
constexpr Vec2 kOfferTextSize{640, 70};
constexpr float kOfferTextFont = 38;
constexpr Vec2 kOfferWatchAt{0, -130};
constexpr Vec2 kOfferShopAt{0, -265};
constexpr Vec2 kOfferButtonSize{420, 110};
// Relative to the watch button, not to the panel: the icon covers x -190 to -110 of a button whose
// left edge is at -210.
constexpr Vec2 kOfferVideoIconAt{-150, 0};
constexpr Vec2 kOfferVideoIconSize{80, 64};
constexpr Vec2 kOfferCloseAt{330, 350};

void BuildShopPopup(SceneKit& kit, GameObject& canvas, Shop& shop) {
  engine::Handle<Shop> shopHandle(shop);
  GameObject& popup = kit.Popup("ShopPopup", canvas, kShopPanelSize, SceneKit::WhileOpen::playPauses);
  GameObject& box = *popup.FindChild("Panel");
  kit.Localize(kit.Text("Title", box, "Shop", kShopTitleAt, kShopTitleSize, kShopTitleFont), LabelKeys::shop)
      .SetColor(SceneKit::kPanelInk);
  kit.Image("Coin", box, "ui/coin", kCoinAt, kCoinSize);
  // The "0" is a start text. It gets no localization key, as it is a number, and the Shop reaches
  // the label through this reference.
  shop.coinsBulletin = kit.Text("CoinsText", box, "0", kCoinsTextAt, kCoinsTextSize, kCoinsTextFont);
  shop.coinsBulletin->SetColor(SceneKit::kPanelInk);
  const std::pair<const char*, const char*> buys[] = {
      {"BuyUndoButton", "ui/boosterUndo"}, {"BuyHintButton", "ui/boosterHint"}, {"BuyShuffleButton", "ui/boosterShuffle"}};
  // The index is also the BoosterType, so the order of `buys` must follow that enum: a row moved
  // here without the enum would sell another booster than its icon shows.
  for (int i = 0; i < 3; ++i) {
    const auto type = static_cast<BoosterType>(i);
    const float y = kFirstBuyY - static_cast<float>(i) * kBuyPitch;
    kit.Image(std::string(buys[i].first) + "Icon", box, buys[i].second, {kBuyIconX, y}, kBuyIconSize);
    // The price on the label comes from the Shop's own constant, so the text follows a price
    // change. `type` is captured by value, which gives each button the booster of its own row.
    kit.Button(buys[i].first, box, "ui/buttonGreen", std::to_string(Shop::kBoosterPrice), {kBuyButtonX, y},
               kBuyButtonSize, [shopHandle, type] { if (shopHandle) shopHandle->HandleBuy(type); });
  }
  kit.Button("CloseButton", box, "ui/buttonRound", "X", kShopCloseAt, kCloseSize,
             [shopHandle] { if (shopHandle) shopHandle->CloseShopButtonClicked(); });
  shop.shopPopup = popup;
}

engine::Button& BuildBoosterOffer(SceneKit& kit, GameObject& canvas, Shop& shop) {
  engine::Handle<Shop> shopHandle(shop);
  GameObject& popup = kit.Popup("BoosterPopup", canvas, kOfferPanelSize, SceneKit::WhileOpen::playPauses);
  GameObject& box = *popup.FindChild("Panel");
  kit.Localize(kit.Text("Title", box, "Free Booster", kOfferTitleAt, kOfferTitleSize, kOfferTitleFont),
               LabelKeys::freeBooster)
      .SetColor(SceneKit::kPanelInk);
  // The three pictures are built alike and none is deactivated here, so picking one is left to the
  // Shop through these references.
  shop.boosterPopupUndoImage = kit.Image("UndoImage", box, "ui/boosterUndo", kOfferImageAt, kOfferImageSize).gameObject();
  shop.boosterPopupHintImage = kit.Image("HintImage", box, "ui/boosterHint", kOfferImageAt, kOfferImageSize).gameObject();
  shop.boosterPopupShuffleImage =
      kit.Image("ShuffleImage", box, "ui/boosterShuffle", kOfferImageAt, kOfferImageSize).gameObject();
  kit.Localize(kit.Text("Description", box, "Watch AD to get rewards", kOfferTextAt, kOfferTextSize, kOfferTextFont),
               LabelKeys::watchAdForRewards)
      .SetColor(SceneKit::kPanelInk);
  // The booster for a watched video: the scene binds the press.
  engine::Button& watch = kit.Button("WatchAdButton", box, "ui/buttonGreen", "Free", kOfferWatchAt, kOfferButtonSize, {});
  kit.Localize(watch, LabelKeys::free);
  kit.Image("VideoIcon", watch.gameObject(), "ui/video", kOfferVideoIconAt, kOfferVideoIconSize);
  // Taken before the two buttons below, since both hide the offer by this handle.
  engine::Handle<GameObject> offer(popup);
  engine::Button& toShop = kit.Button("ShopButton", box, "ui/button", "Shop", kOfferShopAt, kOfferButtonSize,
                                      [shopHandle, offer] {
                                        // The offer is hidden before the shop opens, so the two
                                        // popups do not stay open together. The two handles are
                                        // tested apart: the shop still opens if the offer is gone.
                                        if (offer) offer->SetActive(false);
                                        if (shopHandle) shopHandle->OpenShop();
                                      });
  kit.Localize(toShop, LabelKeys::shop);
  kit.Button("CloseButton", box, "ui/buttonRound", "X", kOfferCloseAt, kCloseSize,
             [offer] { if (offer) offer->SetActive(false); });
  shop.boosterPopup = popup;
  return watch;
}

}  // namespace

ShopPopups BuildShopPopups(SceneKit& kit, engine::GameObject& canvas) {
  GameObject& shopObject = kit.Object("Shop", canvas);
  auto& shop = shopObject.AddComponent<Shop>();
  BuildShopPopup(kit, canvas, shop);
  engine::Button& watchAd = BuildBoosterOffer(kit, canvas, shop);
  return {shopObject, shop, watchAd};
}

}  // namespace tritile
