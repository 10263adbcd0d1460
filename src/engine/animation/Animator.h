#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

// Plays an AnimatorController on its object: the current state, the time in
// its clip and this object's parameter values. The AnimatorSystem advances
// it once per frame in the animation phase, after Update and the delayed
// tasks, so parameters set there are seen in the same frame.
//
// One pass of an animator over a frame of dt seconds (dt * speed of clip
// time):
//  1. A state that was entered (the default state, Play, a transition) and
//     has not yet begun fires its events at time 0.
//  2. Transitions are tested (see AnimatorController for the order).
//  3. The clip advances; each event fires once per pass of the clip, in time
//     order, when the time reaches it (an event at the clip's length fires
//     when the clip reaches its end). After each event the transitions are
//     tested again, so a parameter set by a handler takes effect at the
//     event's time and the events after it in the old state do not fire.
//  4. At the clip's end, exit-time transitions may leave; a looping clip
//     otherwise starts a new pass (events at time 0 again), a non-looping one
//     holds its last pose.
// Time that a state change leaves over goes on into the new state in the
// same frame, so the events of a sequence happen at the same moments
// whatever the frame rate. Two caps keep a huge dt or a cycle of
// transitions from stalling a frame: at most kMaxLoopsPerFrame new passes
// of a looping clip and kMaxStateEntriesPerFrame state entries per frame;
// beyond them the rest of the frame's time is dropped.
//  5. The property tracks of the current state write their values.
//
// A disabled animator, or one on an inactive object, neither advances nor
// fires events; SetEnabled(false) pauses it where it is. Deactivating its
// object rewinds it: when shown again it starts over in the default state
// with the default parameter values (a popup replays its opening clip).
// Parameter changes while paused or hidden are kept.
class Animator : public Component {
 public:
  static constexpr int kMaxLoopsPerFrame = 16;
  static constexpr int kMaxStateEntriesPerFrame = 16;

  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  // Starts over in the controller's default state with default parameters.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  // A name that is not a parameter of that type is written to the debug log
  // and otherwise ignored; reads of it give false / 0.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  // Stays set until a transition uses it, or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Jumps to a state (again from time 0 if it is the current one). Its time-0
  // events fire in the next animation pass, or at once if called from an
  // animation event. False, and logged, for an unknown state.
  bool Play(std::string_view stateName);
  const std::string& currentStateName() const;
  // Seconds into the current pass of the current clip, and that as a
  // fraction of the clip's length (1 for a finished or empty clip).
  float stateTime() const { return time_; }
  float normalizedTime() const;

  float speed() const { return speed_; }
  // A negative speed counts as 0: clips do not play backwards.
  void SetSpeed(float speed) { speed_ = speed; }

  std::string TypeName() const override { return "Animator"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AnimatorSystem;
  enum class Flow { Continue, Restart, Stop };

  void Advance(float dt);
  Flow RunTo(const AnimationClip& clip, float upTo, float& remaining);
  Flow Dispatch(const AnimationEvent& event);
  bool TakeTransition(const AnimatorController& controller, bool atEnd);
  bool Eligible(const AnimatorTransition& transition, bool atEnd) const;
  bool AtEnd(const AnimationClip& clip) const;
  bool Halted() const;
  void Enter(int state);
  void Rewind();
  int Slot(std::string_view name, ParameterType type) const;
  void Warn(const std::string& message) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<int> values_;  // per parameter of the controller
  int state_ = -1;
  float time_ = 0.0f;
  std::size_t nextEvent_ = 0;  // first event of the clip not yet fired in this pass
  bool entryPending_ = false;  // the state's time-0 events are still to fire
  std::uint64_t epoch_ = 0;    // changes whenever the state is (re)entered
  float speed_ = 1.0f;
  std::uint64_t registration_ = 0;  // its place in the system's wake order; 0 before Awake
};

}  // namespace engine
