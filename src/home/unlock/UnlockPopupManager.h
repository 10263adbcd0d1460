#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tritile {

class HomeAfterGameWinPopupsAnim;
class HomeStateControl;
class Languages;

// Decides which popups a home visit after a won level shows, and fills
// them: the progress popup in its three looks (theme, coins, background)
// with its bar and cat markers, the jigsaw step, and the unlock popups of a
// new theme, background or coin gift. HomeStateControl moves from one to
// the next; each popup reports its end to it.
//
// The sequence runs only on the visit that follows a win which raised the
// level; replaying an old level or coming home from a menu shows nothing.
class UnlockPopupManager : public engine::Component {
 public:
  bool showUnlockThemePopupFlag = false;
  bool showUnlockGoldPopupFlag = false;
  // The progress bar's animated value, in levels.
  float progressPopupSliderCurrentValue = 0;
  float progressPopupSliderTargetValue = 0;
  bool startSliderFlag = false;
  bool hasIndicatorFlipAnim = false;
  engine::Handle<engine::GameObject> indicatorToFlip;

  engine::Handle<HomeStateControl> stateControl;
  engine::Handle<Languages> languages;

  // The progress popup.
  engine::Handle<HomeAfterGameWinPopupsAnim> progressPopupAnim;
  engine::Handle<engine::Text> progressDescription;
  engine::Handle<engine::Text> progressBarText;
  engine::Handle<engine::Image> progressBarFill;
  engine::Handle<engine::Image> progressThemeIcon;
  engine::Handle<engine::GameObject> progressCoinIcon;
  engine::Handle<engine::Text> progressCoinText;
  engine::Handle<engine::Image> progressBgIcon;
  // The cat markers: a template copied into the container. Child 4 of a
  // marker is the mark of a cat reached just now, child 5 of one reached
  // before.
  engine::Handle<engine::GameObject> indicatorContainer;
  engine::Prefab indicatorTemplate;
  engine::Handle<engine::GameObject> winParticles;

  // The jigsaw of the next background. unlockRandomCurtain takes one of its
  // closed curtain pieces away and answers true when it did (the jigsaw then
  // closes itself and ends the step); until the curtain exists the step
  // ends at once.
  engine::Handle<engine::Image> jigsawPicture;
  std::function<bool()> unlockRandomCurtain;

  // The unlock popups.
  engine::Handle<engine::GameObject> unlockThemePopup;
  engine::Handle<engine::Image> unlockThemeImage;
  engine::Handle<engine::GameObject> unlockBgPopup;
  engine::Handle<engine::Image> unlockBgImage;
  engine::Handle<engine::GameObject> unlockGoldPopup;
  engine::Handle<engine::Text> unlockGoldCoinText;
  // Told the theme or background the popup offers, for its OK button.
  std::function<void(std::int32_t themeId)> themeBeingUnlocked;
  std::function<void(std::int32_t bgId)> bgBeingUnlocked;

  // Hidden while the sequence runs; the one-time dress-up button hint.
  engine::Handle<engine::GameObject> balloonCat;
  engine::Handle<engine::GameObject> dressUpBtnTutorial;

  void StartPopups();
  void ShowThemeProgressPopup(std::int32_t themeID);
  void ShowGoldProgressPopup(std::int32_t coinAmount);
  void ShowBgProgressPopup(std::int32_t bgID);
  void ShowJigsawPopup(std::int32_t bgID);
  void ShowUnlockThemePopup(std::int32_t themeId);
  void ShowUnlockBgPopup(std::int32_t bgID);
  void ShowUnlockGoldPopup(std::int32_t coinAmount);
  // The unlock popup of the current state (gold or theme); nothing in any
  // other state.
  void OpenUnlockPopups();
  void SetCatIndicators();
  void InstantiateCatIndicator(std::int32_t indicatorLocalID);
  void ShowDressUpBtnTutorial();
  // The progress popup's animation lets the bar fill.
  void StartSlider() { startSliderFlag = true; }
  void PlayProgressBarReachIndicatorSFX();

  // The milestone of the level just won, as read when the sequence started
  // (the unlock database's own fields belong to its latest caller).
  std::int32_t milestoneUnlockingID() const { return unlockingID_; }
  std::int32_t milestoneTotalLevels() const { return totalLevels_; }
  std::int32_t milestoneLocalLevelId() const { return localLevel_; }

  std::string TypeName() const override { return "UnlockPopupManager"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  void ShowUnifyProgressPopup();
  void ShowWinParticles();
  void SetBarFill();
  void EndStep();

  std::int32_t milestoneID_ = 0;
  std::int32_t unlockingID_ = 0;
  std::int32_t totalLevels_ = 10;
  std::int32_t localLevel_ = 0;
  std::int32_t indicatorCount_ = 0;
  std::string shown_;
};

}  // namespace tritile
