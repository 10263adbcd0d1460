/*
 * Builds the level's win and lose popups and the one LevelEndPanels component behind both. The
 * component is made first, so the button handlers can hold a handle to it. Its references to the
 * headline, the stars and the popups are filled in as those are built. The buttons only pass
 * presses on to it, and the caller gets handles to the component, both popups and the loss text.
 */
#include "scenes/LevelEndPanelsBuilder.h"

#include <string>

#include "presentation/localization/LabelKeys.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kWinPanelSize{860, 760};
constexpr float kWinStarsY = 160;
constexpr float kWinStarPitch = 200;
constexpr Vec2 kWinStarSize{170, 170};
constexpr Vec2 kWinHeadlineAt{0, 300};
constexpr Vec2 kWinHeadlineSize{760, 90};
constexpr float kWinHeadlineFont = 60;
constexpr Vec2 kContinueAt{0, -160};
constexpr Vec2 kContinueSize{520, 130};

constexpr Vec2 kLosePanelSize{860, 820};
constexpr Vec2 kLoseTitleAt{0, 280};
constexpr Vec2 kLoseTitleSize{760, 100};
constexpr float kLoseTitleFont = 64;
constexpr Vec2 kDescriptionAt{0, 120};
constexpr Vec2 kDescriptionSize{760, 180};
constexpr float kDescriptionFont = 36;
constexpr Vec2 kRetryAt{0, -120};
constexpr Vec2 kRetrySize{520, 120};
constexpr Vec2 kHomeAt{0, -280};
constexpr Vec2 kHomeSize{520, 110};

}  // namespace

LevelEndPanelsParts BuildLevelEndPanels(SceneKit& kit, GameObject& canvas) {
  auto& endPanels = kit.Object("EndPanels", canvas).AddComponent<LevelEndPanels>();
  engine::Handle<LevelEndPanels> endHandle(endPanels);

  GameObject& win = kit.Popup("WinPanel", canvas, kWinPanelSize);
  GameObject& winBox = *win.FindChild("Panel");
  endPanels.winHeadline = kit.Text("Headline", winBox, "", kWinHeadlineAt, kWinHeadlineSize, kWinHeadlineFont);
  endPanels.winHeadline->SetColor(SceneKit::kPanelInk);
  // i - 1 runs -1, 0, 1, so the stars stand at x = -200, 0 and 200, and 170 wide stars leave gaps
  // of 30. winStars is filled from left to right.
  for (int i = 0; i < 3; ++i) {
    engine::Image& star = kit.Image("Star" + std::to_string(i + 1), winBox, "ui/star",
                                    {static_cast<float>(i - 1) * kWinStarPitch, kWinStarsY}, kWinStarSize);
    endPanels.winStars.emplace_back(star.gameObject());
  }
  // Continue leads home through the same HomeClicked as the lose panel's Home button.
  kit.Localize(kit.Button("ContinueButton", winBox, "ui/buttonGreen", "Continue", kContinueAt, kContinueSize,
                          [endHandle] { if (endHandle) endHandle->HomeClicked(); }),
               LabelKeys::continueOn);

  GameObject& lose = kit.Popup("LosePanel", canvas, kLosePanelSize);
  GameObject& loseBox = *lose.FindChild("Panel");
  kit.Localize(kit.Text("Title", loseBox, "Failed", kLoseTitleAt, kLoseTitleSize, kLoseTitleFont), LabelKeys::failed)
      .SetColor(SceneKit::kPanelInk);
  // Starts empty and is not given to the component: the returned handle is how its writer reaches
  // it.
  engine::Text& description = kit.Text("Description", loseBox, "", kDescriptionAt, kDescriptionSize, kDescriptionFont);
  description.SetColor(SceneKit::kPanelInk);
  kit.Localize(kit.Button("RetryButton", loseBox, "ui/buttonGreen", "Retry", kRetryAt, kRetrySize,
                          [endHandle] { if (endHandle) endHandle->RetryClicked(); }),
               LabelKeys::retry);
  kit.Localize(kit.Button("HomeButton", loseBox, "ui/button", "Home", kHomeAt, kHomeSize,
                          [endHandle] { if (endHandle) endHandle->HomeClicked(); }),
               LabelKeys::home);

  endPanels.winPanel = win;
  endPanels.losePanel = lose;
  // The values follow the field order of LevelEndPanelsParts. win and lose have the same type, so
  // the compiler would not notice them swapped.
  return {endPanels, win, lose, description};
}

}  // namespace tritile
