/*
 * Builds a hidden popup with an icon, a translated message and a close button, and a separate
 * object whose component holds the popup. The close button reaches that component through a
 * handle, checked on each press because the press can come after the component is gone.
 */
#include "scenes/PhotoWallNoticeBuilder.h"

#include "home/PhotoWallNotice.h"
#include "presentation/localization/LabelKeys.h"

namespace tritile {
namespace {

using engine::Vec2;

constexpr Vec2 kPanelSize{760, 620};
constexpr Vec2 kIconAt{0, 140};
constexpr Vec2 kIconSize{180, 180};
constexpr Vec2 kTextAt{0, -110};
constexpr Vec2 kTextSize{640, 260};
constexpr float kTextFont = 44;
// Measured from the panel's centre: the button's right edge is at 330 + 45 = 375 of 380 and its
// top at 260 + 45 = 305 of 310.
constexpr Vec2 kCloseAt{330, 260};
constexpr Vec2 kCloseSize{90, 90};

}  // namespace

void BuildPhotoWallNotice(SceneKit& kit, engine::GameObject& canvas) {
  // The component lives beside the popup: a hidden popup's components do
  // not start.
  auto& notice = kit.Object("PhotoWallNotice", canvas).AddComponent<PhotoWallNotice>();
  engine::GameObject& popup = kit.Popup("PhotoWallNoticePopup", canvas, kPanelSize);
  engine::GameObject& box = *popup.FindChild("Panel");
  notice.noticePopup = popup;
  kit.Image("Icon", box, "ui/photoWall", kIconAt, kIconSize);
  kit.Localize(kit.Text("Text", box, "The photo wall is coming soon. Every photo you collect is kept for it.",
                        kTextAt, kTextSize, kTextFont),
               LabelKeys::photoWallComing)
      .SetColor(SceneKit::kPanelInk);
  kit.Button("CloseButton", box, "ui/buttonRound", "X", kCloseAt, kCloseSize,
             [handle = engine::Handle<PhotoWallNotice>(notice)] { if (handle) handle->CloseButtonClicked(); });
}

}  // namespace tritile
