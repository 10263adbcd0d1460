#pragma once

namespace tritile {

// Tells a home visit whose popup sequence has hung: the sequence still runs
// (its state is not `origin`) and the screen mask has covered the home page
// for `limitSeconds` of game time in a row. A player in front of that
// screen can do nothing: every press lands on the mask. Either condition
// lifting, even for one frame, starts the count again.
class HomeStuckWatch {
 public:
  explicit HomeStuckWatch(double limitSeconds) : limit_(limitSeconds) {}

  // What the visit looks like at game time `now` (seconds, never going back).
  void Look(bool sequenceRunning, bool maskUp, double now) {
    if (!sequenceRunning || !maskUp) {
      coveredSince_ = -1;
      stuck_ = false;
      return;
    }
    if (coveredSince_ < 0) coveredSince_ = now;
    stuck_ = now - coveredSince_ >= limit_;
  }
  bool stuck() const { return stuck_; }

 private:
  double limit_;
  double coveredSince_ = -1;
  bool stuck_ = false;
};

}  // namespace tritile
