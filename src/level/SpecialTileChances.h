#pragma once

namespace tritile {

// The draws behind a level's special tiles. The level scene answers them
// from the game's random source; the level designer answers them to find
// the most tiles a level can ever get.
class SpecialTileChances {
 public:
  // The percent draws, named so an answerer can steer each one.
  enum class Percent { randomBomb, questionAndLightning };

  virtual ~SpecialTileChances() = default;
  // A count in [min, max).
  virtual int Count(int min, int max) = 0;
  // A value in [0, 100).
  virtual int Draw(Percent which) = 0;
};

}  // namespace tritile
