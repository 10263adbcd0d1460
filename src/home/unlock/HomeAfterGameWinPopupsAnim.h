#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace tritile {

class HomeStateControl;
class UnlockPopupManager;

// The progress popup's timeline: the panel opens, the bar fills, then the
// panel goes and the cat drops from it to the milestone tab (the milestone
// is complete) or to the start button (play on). The events run in this
// order on timers of game time:
//   StartSlider, then AlmostReachMilestoneAnimEvent and CatToMilestoneAnimEnd,
//   or AlmostReachStartBtnAnimEvent and CaToStartBtnAnimEnd.
// A flight target that is missing from the scene is skipped: the step ends
// where the cat would have set off.
class HomeAfterGameWinPopupsAnim : public engine::Component {
 public:
  static constexpr float kOpenSeconds = 0.3f;
  // One level of bar, then a moment to read it.
  static constexpr float kFillSeconds = 1.0f;
  static constexpr float kHoldSeconds = 0.6f;
  static constexpr float kFlightSeconds = 0.7f;
  static constexpr const char* kMilestoneTargetPath = "Canvas/Navigator/MilestoneTab";
  static constexpr const char* kStartTargetPath = "Canvas/StartButton";

  engine::Handle<UnlockPopupManager> popupManager;
  engine::Handle<HomeStateControl> stateControl;
  // The whole popup (its backdrop) and the panel inside it.
  engine::Handle<engine::GameObject> popup;
  engine::Handle<engine::GameObject> container;
  engine::Handle<engine::GameObject> flyingCat;

  // The animation's bools: which way the cat flies.
  bool flyToMilestone = false;
  bool flyToStart = false;
  bool catDownToMilestone = false;
  bool runDownToStartBtnAnim = false;

  void Play(bool toMilestone);

  void StartSlider();
  void AlmostReachMilestoneAnimEvent();
  void CatToMilestoneAnimEnd();
  void AlmostReachStartBtnAnimEvent();
  void CaToStartBtnAnimEnd();

  std::string TypeName() const override { return "HomeAfterGameWinPopupsAnim"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Update(float dt) override;

 private:
  // Hides the panel and sends the cat to `path`; false when there is no
  // such object (or no cat), so the caller ends at once.
  bool StartFlight(const char* path);
  void FlightEnded();

  bool flying_ = false;
  float flightTime_ = 0;
  engine::Vec2 from_{};
  engine::Vec2 to_{};
};

}  // namespace tritile
