#include "scenes/TipBannerBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Modal.h"

namespace tritile {
namespace {

using engine::Vec2;

constexpr Vec2 kAt{0, 300};
constexpr Vec2 kSize{820, 120};
constexpr Vec2 kTextSize{780, 100};
constexpr float kTextFont = 40;

}  // namespace

TipBannerParts BuildTipBanner(SceneKit& kit, engine::GameObject& canvas) {
  engine::GameObject& banner = kit.Image("TipBanner", canvas, "ui/tipBanner", kAt, kSize).gameObject();
  // Drawn above the board, and a press on the banner does not reach the
  // tiles it hides; the rest of the screen stays playable.
  banner.AddComponent<engine::Modal>();
  banner.AddComponent<engine::Animator>(TipBanner::Controller());
  auto& tips = banner.AddComponent<TipBanner>();
  tips.tipBanner = banner;
  tips.tipText = kit.Text("TipText", banner, "", {0, 0}, kTextSize, kTextFont);
  banner.SetActive(false);
  return {tips};
}

}  // namespace tritile
