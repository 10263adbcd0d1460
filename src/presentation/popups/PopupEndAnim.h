#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/TaskId.h"
#include "engine/animation/Animator.h"
#include "presentation/popups/PopupClips.h"

namespace tritile {

// What every popup that closes with an animation does: its close button
// plays the button sound and sets the animation's bool
// "CloseButtonClicked"; the closing clip ends with "PopupEndAnimEvent",
// which hides the whole popup. A popup whose own end differs derives from
// this class and replaces the step it changes; the animation events and the
// buttons reach the most specific one.
//
// A closing popup is modal and takes every press until it is hidden, so a
// close also schedules its own end a little after the clip's length: an
// end event that never comes (no animator, a clip without the event) must
// not leave the board under a backdrop for good. The end runs once a close.
class PopupEndAnim : public engine::Component {
 public:
  // Where a popup's close differs from the common one.
  struct Options {
    // The close plays "button"; a popup whose buttons play their own sound
    // (a coin for a claim) closes silently.
    bool buttonSound = true;
    // An end event with no close before it (a clip that ends the popup by
    // itself) hides the shown popup; a popup that only ever goes through
    // its close ignores such an event.
    bool endWithoutClose = true;
  };
  Options options;

  // The popup's animation controller; may be absent.
  engine::Handle<engine::Animator> animator;
  // What the end of the closing clip hides: the parent of this component's
  // object unless the builder names the popup itself.
  engine::Handle<engine::GameObject> popup;

  virtual ~PopupEndAnim() = default;

  virtual void CloseButtonClicked();
  virtual void PopupEndAnimEvent();
  virtual void UnlockPopupEndAnimEvent();

  // Whether a close was asked for and its end has not come yet.
  bool closing() const { return closing_; }

  std::string TypeName() const override { return "PopupEndAnim"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  // A popup shown again opens afresh: the close flag is down again.
  void OnEnable() override;

  // Sets the close flag on the animation and schedules the fallback end.
  // False when a close is already under way.
  bool StartClosing();
  // Called by an end handler: true once per close (the clip's event and the
  // fallback may both come), and always for a popup never asked to close
  // (an animation that ends by itself).
  bool TakeEnd();
  engine::GameObject* PopupObject() const;

 private:
  bool closing_ = false;
  engine::TaskId fallback_{};
};

// Makes `popup` close through the clips named `clipName`: an `End` (a
// PopupEndAnim or a kind of it) on the popup, with the popup's animator whose
// close flag shrinks the panel away and then hides the popup.
template <class End = PopupEndAnim>
End& AddClosingAnim(engine::GameObject& popup, const std::string& clipName) {
  auto& end = popup.AddComponent<End>();
  end.popup = popup;
  end.animator = popup.AddComponent<engine::Animator>(
      PopupClips::Controller({clipName, {{"CloseButtonClicked", "PopupEndAnimEvent"}}, ""}));
  return end;
}

}  // namespace tritile
