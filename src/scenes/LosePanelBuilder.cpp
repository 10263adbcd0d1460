/*
 * Builds the lose popup, with a GameEndLoseAnim and an Animator on its root object. Two pages
 * share the box: the loss with its revives, and a warning that starts switched off. The title, the
 * coin plate and Retry belong to the box itself, so they stay whichever page shows. Retry is
 * connected here, while the revive buttons leave through the returned handles for the scene
 * builder to bind.
 */
#include "scenes/LosePanelBuilder.h"

#include <string>

#include "ads/ReviveTuning.h"
#include "engine/animation/Animator.h"
#include "presentation/popups/PopupClips.h"
#include "presentation/localization/LabelKeys.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kPanelSize{880, 1060};
constexpr Vec2 kTitleAt{0, 430};
constexpr Vec2 kTitleSize{760, 100};
constexpr float kTitleFont = 64;
constexpr Vec2 kBulletinAt{0, 310};
constexpr Vec2 kBulletinSize{300, 80};
constexpr Vec2 kBulletinIconAt{-110, 0};
constexpr Vec2 kBulletinIconSize{64, 64};
constexpr Vec2 kBulletinTextAt{40, 0};
constexpr Vec2 kBulletinTextSize{200, 70};
constexpr float kBulletinFont = 40;
constexpr Vec2 kDescriptionAt{0, 150};
constexpr Vec2 kDescriptionSize{760, 180};
constexpr float kDescriptionFont = 36;
constexpr Vec2 kReviveAdAt{0, -40};
constexpr Vec2 kReviveCoinAt{0, -190};
constexpr Vec2 kReviveSize{560, 120};
constexpr Vec2 kRetryAt{0, -360};
constexpr Vec2 kRetrySize{440, 110};
constexpr Vec2 kWarningAt{0, 40};
constexpr Vec2 kWarningSize{760, 300};
constexpr float kWarningFont = 44;

}  // namespace

LosePanel BuildLosePanel(SceneKit& kit, GameObject& canvas) {
  LosePanel parts;
  GameObject& lose = kit.Popup("LosePanel", canvas, kPanelSize, SceneKit::WhileOpen::playPauses);
  GameObject& box = *lose.FindChild("Panel");
  auto& anim = lose.AddComponent<GameEndLoseAnim>();
  anim.loseContainer = lose;
  // The pairs are plain names, so the compiler cannot catch a misspelt one.
  anim.losePanelAnimator = lose.AddComponent<engine::Animator>(PopupClips::Controller(
      {"LosePanel",
       {{"RestartButtonClicked", "AnimEndEventGameLose"}, {"CloseButtonClicked", "PopupEndAnimEvent"}},
       ""}));
  kit.Localize(kit.Text("Title", box, "Failed", kTitleAt, kTitleSize, kTitleFont), LabelKeys::failed)
      .SetColor(SceneKit::kPanelInk);
  GameObject& bulletin = kit.Image("CoinBulletin", box, "ui/plate", kBulletinAt, kBulletinSize).gameObject();
  kit.Image("CoinIcon", bulletin, "ui/coin", kBulletinIconAt, kBulletinIconSize);
  anim.coinBulletinText = kit.Text("CoinText", bulletin, "0", kBulletinTextAt, kBulletinTextSize, kBulletinFont);

  // The first page: what was lost and the ways on.
  GameObject& tiles = kit.Object("ContentTiles", box, {0, 0}, kPanelSize);
  // The page has the panel's size and sits at the box's origin. Switching it off hides the
  // description and both revive buttons together.
  anim.contentTilesObj = tiles;
  parts.loseDescription = kit.Text("Description", tiles, "", kDescriptionAt, kDescriptionSize, kDescriptionFont);
  parts.loseDescription->SetColor(SceneKit::kPanelInk);
  // Both revive buttons get an empty handler, because BuildGameScene adds AdmobManager only after
  // this panel is built and then binds them to it.
  parts.reviveByAdButton = kit.Button("ReviveByAdButton", tiles, "ui/buttonGreen", "Revive", kReviveAdAt, kReviveSize, {});
  kit.Localize(*parts.reviveByAdButton, LabelKeys::revive);
  kit.Image("VideoIcon", parts.reviveByAdButton->gameObject(), "ui/video", {-210, 0}, {80, 64});
  // The label is the price itself, a number, so it needs no translation.
  parts.reviveByCoinButton = kit.Button("ReviveByCoinButton", tiles, "ui/button",
                                        std::to_string(ReviveTuning::reviveByCoinAmount), kReviveCoinAt,
                                        kReviveSize, {});
  kit.Image("CoinIcon", parts.reviveByCoinButton->gameObject(), "ui/coin", {-210, 0}, {72, 72});
  // The handler tests its handle, so a press does nothing once the component is gone.
  engine::Button& retry = kit.Button("RetryButton", box, "ui/buttonSmall", "Retry", kRetryAt, kRetrySize,
                                     [handle = engine::Handle<GameEndLoseAnim>(anim)] {
                                       if (handle) handle->CloseButtonClicked();
                                     });
  kit.Localize(retry, LabelKeys::retry);

  // The second page: a restart ends the winning streak.
  GameObject& gift = kit.Object("ContentCatGift", box, {0, 0}, kPanelSize);
  anim.contentCatGiftObj = gift;
  kit.Localize(kit.Text("Warning", gift, "You will lose your WINNING STREAK!", kWarningAt, kWarningSize, kWarningFont),
               LabelKeys::streakAtStake)
      .SetColor(SceneKit::kPanelInk);
  // Both pages cover the same area: the warning, 300 high around y = 40, spans -110 to 190 and
  // would lie over the description and the ad button.
  gift.SetActive(false);

  parts.panel = lose;
  // The component still lacks its game manager here; BuildGameScene sets it through this handle.
  parts.anim = anim;
  return parts;
}

}  // namespace tritile
