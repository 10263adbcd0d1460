#pragma once

#include <cstdint>
#include <string>

namespace tritile {

// What the piggy bank's content means, without the scene: what a deposit
// leaves in it, what its entrance and popup show, and how fast the broken
// bank's coins are counted into the balance. The components draw these.
class PiggyBankRules {
 public:
  // The counter of a broken bank counts this many coins a second.
  static constexpr float kCountUpPerSecond = 2000.0f;
  static constexpr int kFullnessPictures = 5;

  struct Entrance {
    float fill = 0;           // the entrance's bar, 0 to 1 (full from the first stage on)
    bool bankFull = false;    // the bank may be broken
    bool showPercent = true;  // the number and its percent mark; else the max text
    int percent = 0;          // of the first stage, so it passes 100
    int fullnessPicture = 0;  // 1 to 5, or 0 for none
  };

  struct Popup {
    std::string barText;  // "b/450"
    float barValue = 0;   // of the whole bank, 0 to 1
    bool watchOffered = false;
  };

  // A saved content the bank cannot hold (an edited or damaged save) is
  // read as the nearest it can: below nothing is empty, above full is full.
  static std::int32_t Sane(std::int64_t saved);
  // The bank after one tile coin worth `coin`: what passes the top is lost.
  static std::int32_t Deposit(std::int32_t bank, std::int32_t coin);
  static Entrance EntranceFor(std::int32_t bank);
  static Popup PopupFor(std::int32_t bank);
  // The counter's next value after a frame of `dt` seconds: it moves by
  // the whole coins of that frame and stops at `end`.
  static float CountUp(float shown, float end, float dt);
};

}  // namespace tritile
