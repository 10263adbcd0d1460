/*
 * Runs one showing of the progress popup: two timers for the panel, then a flight moved frame by
 * frame. Play stores the direction and sets the timers, StartFlight fixes the end points, Update
 * moves the cat and FlightEnded hides the popup and ends the home step. If the popup, the cat or
 * the target is missing when it is looked for, the step is still ended, so the sequence goes on.
 */
#include "home/unlock/HomeAfterGameWinPopupsAnim.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "home/HomeStateControl.h"
#include "home/unlock/UnlockPopupManager.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"

namespace tritile {

void HomeAfterGameWinPopupsAnim::Play(bool toMilestone) {
  flyToMilestone = toMilestone;
  flyToStart = !toMilestone;
  catDownToMilestone = false;
  runDownToStartBtnAnim = false;
  if (!popup) {
    if (stateControl) stateControl->EndCurrentStep();
    return;
  }
  popup->SetActive(true);
  if (container) container->SetActive(true);
  if (flyingCat) flyingCat->SetActive(false);
  Invoke([this] { StartSlider(); }, kOpenSeconds);
  // Fires 0.3 + 1.0 + 0.6 = 1.9 s after Play. The direction is read when the timer fires, so a
  // change to flyToMilestone before then changes the flight.
  Invoke([this] {
    if (flyToMilestone) {
      AlmostReachMilestoneAnimEvent();
    } else {
      AlmostReachStartBtnAnimEvent();
    }
  }, kOpenSeconds + kFillSeconds + kHoldSeconds);
}

void HomeAfterGameWinPopupsAnim::StartSlider() {
  if (popupManager) popupManager->StartSlider();
}

void HomeAfterGameWinPopupsAnim::AlmostReachMilestoneAnimEvent() {
  catDownToMilestone = true;
  // Without a flight Update has no landing to report, so the end event is called here.
  if (!StartFlight(kMilestoneTargetPath)) CatToMilestoneAnimEnd();
}

void HomeAfterGameWinPopupsAnim::AlmostReachStartBtnAnimEvent() {
  runDownToStartBtnAnim = true;
  if (!StartFlight(kStartTargetPath)) CaToStartBtnAnimEnd();
}

void HomeAfterGameWinPopupsAnim::CatToMilestoneAnimEnd() { FlightEnded(); }

void HomeAfterGameWinPopupsAnim::CaToStartBtnAnimEnd() { FlightEnded(); }

bool HomeAfterGameWinPopupsAnim::StartFlight(const char* path) {
  // Hidden before the target is looked up, so the panel goes even when no flight starts.
  if (container) container->SetActive(false);
  SoundManager::PlaySound(world(), sounds::catDropToBtn);
  const engine::GameObject* target = world().Find(path);
  if (!target || !target->activeInHierarchy() || !flyingCat) return false;
  from_ = container ? container->position() : flyingCat->position();
  to_ = target->position();
  flyingCat->SetPosition(from_);
  flyingCat->SetActive(true);
  flightTime_ = 0;
  flying_ = true;
  return true;
}

void HomeAfterGameWinPopupsAnim::Update(float dt) {
  if (!flying_ || !flyingCat) return;
  flightTime_ += dt;
  // Capped at 1 so a long frame lands exactly on the target. Halfway in time, at 0.35 s, s is 0.5
  // and e is 0.25: a quarter of the way.
  const float s = std::min(flightTime_ / kFlightSeconds, 1.0f);
  // A drop: slow to leave, quick to land.
  const float e = s * s;
  flyingCat->SetPosition(engine::Vec2::Lerp(from_, to_, e));
  if (s < 1.0f) return;
  flying_ = false;
  if (flyToMilestone) {
    CatToMilestoneAnimEnd();
  } else {
    CaToStartBtnAnimEnd();
  }
}

void HomeAfterGameWinPopupsAnim::FlightEnded() {
  flying_ = false;
  if (flyingCat) flyingCat->SetActive(false);
  if (popup) popup->SetActive(false);
  if (stateControl) stateControl->EndCurrentStep();
}

void HomeAfterGameWinPopupsAnim::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["FlyToMilestone"] = flyToMilestone;
  fields["FlyToStart"] = flyToStart;
  fields["CatDownToMilestone"] = catDownToMilestone;
  fields["RunDownToStartBtnAnim"] = runDownToStartBtnAnim;
  fields["flying"] = flying_;
}

}  // namespace tritile
