/*
 * Puts the shop on the home scene: a round button on the page and the popup where boosters are
 * bought. BuildHomeShop adds ShopAtHome to the controller, connects the tip banner and the coin
 * counters where they exist, then makes the button and lets BuildShopPage fill the popup.
 * ShopAtHome is where it all meets: the builders store the popup and its texts in its fields, and
 * the clicks come back to it through a handle. A HomeManager has to be on the controller
 * beforehand, or the page counters stay unconnected.
 */
#include "scenes/home/HomeShopBuilder.h"

#include <string>

#include "home/HomeManager.h"
#include "presentation/localization/LabelKeys.h"
#include "presentation/popups/PopupEndAnim.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Vec2;

// The button keeps to its place on the home page (centre (400, 250), 180 x
// 180): the round button above, its caption below.
constexpr Vec2 kButtonAt{400, 265};
constexpr Vec2 kButtonSize{140, 140};
constexpr Vec2 kCoinIconAt{-4, 6};
constexpr Vec2 kCoinIconSize{84, 84};
constexpr Vec2 kPlusAt{36, -34};
constexpr Vec2 kPlusSize{50, 50};
// Relative to the button's centre: 265 - 85 puts the caption at 180 on the page, so it covers 161
// to 199 and the button 195 to 335, both inside the place's 160 to 340.
constexpr Vec2 kCaptionAt{0, -85};
constexpr Vec2 kCaptionSize{190, 38};
constexpr float kCaptionFont = 30;

constexpr Vec2 kPanelSize{860, 820};
constexpr Vec2 kTitleAt{0, 320};
constexpr Vec2 kTitleSize{700, 90};
constexpr float kTitleFont = 60;
constexpr Vec2 kCoinAt{-90, 225};
constexpr Vec2 kCoinSize{60, 60};
constexpr Vec2 kCoinsTextAt{40, 225};
constexpr Vec2 kCoinsTextSize{240, 60};
constexpr float kCoinsTextFont = 44;
// One line per booster, top down: its icon with its stock, its buy button.
constexpr float kFirstBuyY = 70;
// The three lines stand at y 70, -95 and -260; with icons 130 high that leaves 35 between them.
constexpr float kBuyPitch = 165;
constexpr float kBuyIconX = -250;
constexpr Vec2 kBuyIconSize{130, 130};
constexpr float kStockX = -90;
constexpr Vec2 kStockSize{160, 60};
constexpr float kStockFont = 44;
constexpr float kBuyButtonX = 180;
constexpr Vec2 kBuyButtonSize{300, 110};
constexpr Vec2 kPriceCoinAt{-95, 0};
constexpr Vec2 kPriceCoinSize{56, 56};
constexpr Vec2 kCloseAt{380, 360};
constexpr Vec2 kCloseSize{90, 90};

// The button's name also starts the names of the line's other objects, as in "BuyUndoButtonIcon"
// and "BuyUndoButtonStock", so it must differ from line to line.
struct BoosterLine {
  const char* button;
  const char* sprite;
  BoosterType type;
};
// A line's index here is also its index in ShopAtHome::stockTexts: undo 0, hint 1, shuffle 2.
// Reordering the lines moves the stock texts to other slots, and a new line needs a slot there as
// well.
constexpr BoosterLine kLines[] = {{"BuyUndoButton", "ui/boosterUndo", BoosterType::undo},
                                  {"BuyHintButton", "ui/boosterHint", BoosterType::hint},
                                  {"BuyShuffleButton", "ui/boosterShuffle", BoosterType::shuffle}};

void BuildShopPage(SceneKit& kit, GameObject& canvas, ShopAtHome& shop) {
  // The click callbacks hold a handle and test it first, so a click after the component is gone
  // does nothing.
  engine::Handle<ShopAtHome> handle(shop);
  GameObject& popup = kit.Popup("ShopAtHomePopup", canvas, kPanelSize);
  auto& closing = AddClosingAnim(popup, "ShopAtHomePopup");
  // The contents go into the popup's "Panel" child, which kit.Popup has to have made under exactly
  // that name.
  GameObject& box = *popup.FindChild("Panel");
  kit.Localize(kit.Text("Title", box, "Shop", kTitleAt, kTitleSize, kTitleFont), LabelKeys::shop)
      .SetColor(SceneKit::kPanelInk);
  kit.Image("Coin", box, "ui/coin", kCoinAt, kCoinSize);
  shop.coinsBulletin = kit.Text("CoinsText", box, "0", kCoinsTextAt, kCoinsTextSize, kCoinsTextFont);
  shop.coinsBulletin->SetColor(SceneKit::kPanelInk);
  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    const BoosterLine& line = kLines[i];
    const float y = kFirstBuyY - static_cast<float>(i) * kBuyPitch;
    kit.Image(std::string(line.button) + "Icon", box, line.sprite, {kBuyIconX, y}, kBuyIconSize);
    shop.stockTexts[i] = kit.Text(std::string(line.button) + "Stock", box, "x0", {kStockX, y}, kStockSize, kStockFont,
                                  engine::TextAlignment::MiddleLeft);
    shop.stockTexts[i]->SetColor(SceneKit::kPanelInk);
    // The label is made from the price constant, so a changed price shows here without another
    // edit. Each callback carries its own copy of the booster type.
    engine::Button& buy = kit.Button(line.button, box, "ui/buttonGreen", std::to_string(ShopAtHome::kBoosterPrice),
                                     {kBuyButtonX, y}, kBuyButtonSize,
                                     [handle, type = line.type] { if (handle) handle->HandleBuy(type); });
    kit.Image("Coin", buy.gameObject(), "ui/coin", kPriceCoinAt, kPriceCoinSize);
  }
  // Closing goes through ShopAtHome, not straight to the closing animation, which is why the
  // animation is handed over below.
  kit.Button("CloseButton", box, "ui/buttonRound", "X", kCloseAt, kCloseSize,
             [handle] { if (handle) handle->CloseShop(); });
  shop.shop = popup;
  shop.shopClosing = closing;
}

}  // namespace

ShopAtHome& BuildHomeShop(SceneKit& kit, GameObject& canvas, GameObject& page, GameObject& controller,
                          TipBanner* tips) {
  auto& shop = controller.AddComponent<ShopAtHome>();
  engine::Handle<ShopAtHome> handle(shop);
  // Without a banner the field is left as it was, and the shop is still built.
  if (tips) shop.tipBannerScript = *tips;
  // The home page's counters change through the home controller, which
  // keeps every page's counter right.
  if (auto* home = controller.GetComponent<HomeManager>()) {
    // Holds the manager by handle too, so a coin change after the manager is gone updates nothing.
    shop.homeSceneCoinBulletins = [manager = engine::Handle<HomeManager>(*home)](int coins) {
      if (manager) manager->UpdateHomeSceneCoinBulletins(coins);
    };
  }

  engine::Button& button = kit.Button("ShopButton", page, "ui/buttonRound", "", kButtonAt, kButtonSize,
                                      [handle] { if (handle) handle->OpenShop(); });
  GameObject& face = button.gameObject();
  kit.Image("Coin", face, "ui/coin", kCoinIconAt, kCoinIconSize);
  kit.Image("Plus", face, "ui/plus", kPlusAt, kPlusSize);
  engine::Text& caption = kit.Text("Caption", face, "Shop", kCaptionAt, kCaptionSize, kCaptionFont);
  caption.SetFontRole("outlined");
  kit.Localize(caption, LabelKeys::shop);

  BuildShopPage(kit, canvas, shop);
  return shop;
}

}  // namespace tritile
