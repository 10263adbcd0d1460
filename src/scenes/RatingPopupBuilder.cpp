/*
 * Builds the rating popup on a hidden, play-pausing backdrop and puts its component on the popup
 * itself. Star, confirm and refusal presses all go to that component through one checked handle.
 * The component in turn gets the lit star images and the confirm button, so that it can show the
 * choice made.
 */
#include "scenes/RatingPopupBuilder.h"

#include <string>

#include "presentation/localization/EnglishStrings.h"
#include "presentation/localization/LabelKeys.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kPanelSize{820, 800};
constexpr Vec2 kTitleAt{0, 300};
constexpr Vec2 kTitleSize{700, 90};
constexpr float kTitleFont = 58;
constexpr Vec2 kTextAt{0, 150};
constexpr Vec2 kTextSize{700, 170};
constexpr float kTextFont = 36;
constexpr float kStarsY = -20;
// Stars 120 wide at this pitch stand 16 units apart. The row reaches 2 * 136 + 60 = 332 to each
// side, inside the panel's 410.
constexpr float kStarPitch = 136;
constexpr Vec2 kStarSize{120, 120};
constexpr Vec2 kYesAt{0, -180};
constexpr Vec2 kNotYetAt{0, -310};
constexpr Vec2 kButtonSize{420, 110};

}  // namespace

RatingPopupParts BuildRatingPopup(SceneKit& kit, GameObject& canvas) {
  GameObject& popup = kit.Popup("RatingPopup", canvas, kPanelSize, SceneKit::WhileOpen::playPauses);
  GameObject& box = *popup.FindChild("Panel");
  auto& rating = popup.AddComponent<RatingPopup>();
  engine::Handle<RatingPopup> handle(rating);
  kit.Localize(kit.Text("Title", box, "Having fun?", kTitleAt, kTitleSize, kTitleFont), LabelKeys::ratingTitle)
      .SetColor(SceneKit::kPanelInk);
  // English is the label's own text: only the other languages are put in
  // by the scene's Languages.
  const std::string text(EnglishStrings::ratingPopupLang[static_cast<std::size_t>(LabelKeys::ratingText.column)]);
  // The key that picked the English text from its table also picks the translations, so a new text
  // needs just one change of key.
  kit.Localize(kit.Text("Text", box, text, kTextAt, kTextSize, kTextFont), LabelKeys::ratingText)
      .SetColor(SceneKit::kPanelInk);
  for (int i = 0; i < 5; ++i) {
    // The middle star, i = 2, stands at x 0, the first at -2 * 136 = -272 and the last at 272. The
    // handler is told 1 to 5, while StarImages is indexed 0 to 4.
    const Vec2 at{static_cast<float>(i - 2) * kStarPitch, kStarsY};
    engine::Button& star = kit.Button("StarButton" + std::to_string(i + 1), box, "ui/starEmpty", "", at, kStarSize,
                                      [handle, i] { if (handle) handle->StarButtonClicked(i + 1); });
    // The lit star covers the empty one but takes no presses itself, so they still reach the
    // button's own image beneath.
    GameObject& lit = kit.Image("Lit", star.gameObject(), "ui/star", {0, 0}, kStarSize).gameObject();
    lit.SetActive(false);
    rating.StarImages[static_cast<std::size_t>(i)] = lit;
  }
  engine::Button& yes = kit.Button("YesButton", box, "ui/buttonGreen", "Yep!", kYesAt, kButtonSize,
                                   [handle] { if (handle) handle->RatingPopupYesButtonClicked(); });
  kit.Localize(yes, LabelKeys::yep);
  rating.yesButton = yes;
  kit.Localize(kit.Button("NotYetButton", box, "ui/button", "Not yet", kNotYetAt, kButtonSize,
                          [handle] { if (handle) handle->CloseButtonClicked(); }),
               LabelKeys::notYet);
  return {rating};
}

}  // namespace tritile
