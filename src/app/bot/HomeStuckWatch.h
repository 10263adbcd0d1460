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
      return;
    }
    if (coveredSince_ < 0) coveredSince_ = now;
    covered_ = now - coveredSince_;
  }
  bool stuck() const { return coveredSince_ >= 0 && covered_ >= limit_; }
  // How long the mask has been up over a running sequence, 0 when it is not.
  double coveredSeconds() const { return coveredSince_ >= 0 ? covered_ : 0; }

 private:
  double limit_;
  double coveredSince_ = -1;
  double covered_ = 0;
};

}  // namespace tritile
