/*
 * Assembles the extra-slot offer and the payment popup behind it, then turns the locked slot into
 * the button that starts the flow. Clicks run through one UnlockSlotPopup component: the lock
 * shows the offer, the offer's green button and the shop's coin button report back to it. The
 * component receives its references to both popups and the lock only at the end of the build, so
 * nothing may drive it before the builder returns. The ad button gets no listener here and is
 * handed back for the caller to wire.
 */
#include "scenes/UnlockSlotPopupBuilder.h"

#include "engine/animation/Animator.h"
#include "presentation/popups/PopupClips.h"
#include "presentation/localization/LabelKeys.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kOfferSize{760, 700};
constexpr Vec2 kTitleAt{0, 250};
constexpr Vec2 kTitleSize{640, 90};
constexpr float kTitleFont = 56;
constexpr Vec2 kSlotAt{0, 70};
constexpr Vec2 kSlotSize{180, 180};
constexpr Vec2 kPlusAt{0, -60};
constexpr Vec2 kPlusSize{400, 80};
constexpr float kPlusFont = 48;
constexpr Vec2 kOfferButtonAt{0, -210};
constexpr Vec2 kButtonSize{460, 120};
constexpr Vec2 kCloseAt{320, 300};
constexpr Vec2 kCloseSize{90, 90};

constexpr Vec2 kShopSize{760, 620};
constexpr Vec2 kWatchAt{0, 40};
constexpr Vec2 kCoinsAt{0, -130};
constexpr Vec2 kIconAt{-160, 0};
constexpr Vec2 kIconSize{76, 64};

// The box is only where the button is placed; the popup is what a click deactivates, so the whole
// modal goes and not just its panel. The handle is tested, so a click after the popup is gone does
// nothing.
engine::Button& CloseButton(SceneKit& kit, GameObject& box, GameObject& popup, Vec2 at) {
  return kit.Button("CloseButton", box, "ui/buttonRound", "X", at, kCloseSize,
                    [handle = engine::Handle<GameObject>(popup)] { if (handle) handle->SetActive(false); });
}

}  // namespace

UnlockSlotPopups BuildUnlockSlotPopups(SceneKit& kit, GameObject& canvas, GameObject& lockedSlot) {
  // Lives on its own object beside the popups, so hiding either popup does not deactivate the
  // component.
  auto& component = kit.Object("UnlockSlot", canvas).AddComponent<UnlockSlotPopup>();
  engine::Handle<UnlockSlotPopup> handle(component);

  GameObject& offer = kit.Popup("UnlockSlotPopup", canvas, kOfferSize, SceneKit::WhileOpen::playPauses);
  GameObject& offerBox = *offer.FindChild("Panel");
  kit.Localize(kit.Text("Title", offerBox, "Need some help?", kTitleAt, kTitleSize, kTitleFont), LabelKeys::needHelp)
      .SetColor(SceneKit::kPanelInk);
  kit.Image("Slot", offerBox, "ui/slotLocked", kSlotAt, kSlotSize);
  kit.Localize(kit.Text("PlusOne", offerBox, "+1 Slot", kPlusAt, kPlusSize, kPlusFont), LabelKeys::plusOneSlot)
      .SetColor(SceneKit::kPanelInk);
  kit.Localize(kit.Button("UnlockSlotButton", offerBox, "ui/buttonGreen", "Unlock Slot", kOfferButtonAt, kButtonSize,
                          [handle] { if (handle) handle->UnlockSlotButtonClicked(); }),
               LabelKeys::unlockSlot);
  CloseButton(kit, offerBox, offer, kCloseAt);

  GameObject& shop = kit.Popup("UnlockSlotShopPopup", canvas, kShopSize, SceneKit::WhileOpen::playPauses);
  GameObject& shopBox = *shop.FindChild("Panel");
  // The shop panel is 80 shorter than the offer's, so its top edge lies 40 lower (310 against
  // 350). Moving the title from 250 to 210 keeps it 100 below that edge; the close button is
  // shifted by 40 for the same reason.
  kit.Localize(kit.Text("Title", shopBox, "Unlock Slot", kTitleAt - Vec2{0, 40}, kTitleSize, kTitleFont),
               LabelKeys::unlockSlot)
      .SetColor(SceneKit::kPanelInk);
  engine::Button& watch = kit.Button("WatchAdButton", shopBox, "ui/buttonGreen", "Free", kWatchAt, kButtonSize, {});
  kit.Localize(watch, LabelKeys::free);
  kit.Image("VideoIcon", watch.gameObject(), "ui/video", kIconAt, kIconSize);
  // The 300 is only a caption. The click passes no amount, so changing this text does not change
  // the price.
  engine::Button& buy = kit.Button("BuyWithCoinButton", shopBox, "ui/button", "300", kCoinsAt, kButtonSize,
                                   [handle] { if (handle) handle->BuyWithCoinButtonClicked(); });
  kit.Image("CoinIcon", buy.gameObject(), "ui/coin", kIconAt, {72, 72});
  CloseButton(kit, shopBox, shop, kCloseAt - Vec2{0, 40});

  // The locked slot opens the offer; it pops when the slot opens.
  if (auto* image = lockedSlot.GetComponent<engine::Image>()) image->SetRaycastTarget(true);
  auto& lock = lockedSlot.AddComponent<engine::Button>();
  lock.AddListener([handle] { if (handle) handle->ShowOffer(); });
  lockedSlot.AddComponent<engine::Animator>(PopupClips::PopOnTrigger("Unlock"));

  component.unlockSlotPopup = offer;
  component.unlockSlotShopPopup = shop;
  component.slotLockButton = lock;
  return {component, watch};
}

}  // namespace tritile
