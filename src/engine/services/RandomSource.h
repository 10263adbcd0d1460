#pragma once

namespace engine {

// Every random draw of the game goes through one injected source, so that a
// run can be replayed from its seed.
//
// Integer draws are half-open: Range(a, b) gives a value in [a, b) and gives
// a when b <= a (so Range(0, list size) can index any non-empty list). Real
// draws are closed: Range(a, b) gives a value between a and b with both ends
// reachable, in either order of the bounds; Value() gives one in [0, 1].
class RandomSource {
 public:
  virtual ~RandomSource() = default;

  virtual int Range(int min, int max) = 0;
  virtual float Range(float min, float max) = 0;
  virtual float Value() = 0;
};

}  // namespace engine
