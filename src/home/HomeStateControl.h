#pragma once

#include <string>

#include "engine/Component.h"
#include "home/HomeState.h"

namespace tritile {

// The state machine of the popup sequence after a won level: each popup
// reports its end through `homeStateEndTrigger` and the next frame moves on.
// It sits on the home controller object ("Canvas/HomeController").
class HomeStateControl : public engine::Component {
 public:
  HomeState homeState = HomeState::origin;
  // Set by whoever finishes the current step; the next frame clears it.
  bool homeStateEndTrigger = false;

  // Sets the state and raises the screen mask over the home page.
  void SetHomeState(HomeState inputState);
  // True while a popup sequence runs (the state is not `origin`).
  bool SequenceRunning() const { return homeState != HomeState::origin; }

  std::string TypeName() const override { return "HomeStateControl"; }
};

}  // namespace tritile
