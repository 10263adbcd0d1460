#pragma once

namespace tritile {

// The win panel's coin counter: it runs from what it shows to its target
// at a speed in coins per second, and says when a run has arrived.
class CoinCounter {
 public:
  static constexpr float kDefaultSpeed = 15.0f;

  // Shows `value` at once; no run.
  void Reset(int value);
  // A new target reached in one second from what is shown (at the default
  // speed when it is not above it).
  void RunTo(int target);
  // Moves on by `dt` seconds; true in the step a run reaches its target.
  // A long frame stops at the target, never past it.
  bool Step(float dt);

  int target() const { return target_; }
  float current() const { return current_; }
  int Shown() const;
  bool running() const { return running_; }
  float speed() const { return speed_; }

 private:
  float current_ = 0;
  int target_ = 0;
  float speed_ = kDefaultSpeed;
  bool running_ = false;
};

}  // namespace tritile
