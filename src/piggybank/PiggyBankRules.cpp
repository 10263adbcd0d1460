/*
 * Plain arithmetic on the bank's content, with no access to scene or save. The functions that take
 * a content pass it through Sane first, so a raw saved number may be handed in.
 */
#include "piggybank/PiggyBankRules.h"

#include <algorithm>
#include <cmath>

#include "presentation/PiggyBankTuning.h"

namespace tritile {

namespace {
constexpr std::int32_t kStageOne = PiggyBankTuning::piggyStageOneCoin;
constexpr std::int32_t kStageTwo = PiggyBankTuning::piggyStageTwoCoin;
}  // namespace

std::int32_t PiggyBankRules::Sane(std::int64_t saved) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(saved, 0, kStageTwo));
}

std::int32_t PiggyBankRules::Deposit(std::int32_t bank, std::int32_t coin) {
  // Added in 64 bits so the sum cannot overflow before it is clamped. A negative coin counts as 0;
  // 440 and a coin of 25 end at 450.
  return Sane(static_cast<std::int64_t>(Sane(bank)) + std::max<std::int32_t>(coin, 0));
}

PiggyBankRules::Entrance PiggyBankRules::EntranceFor(std::int32_t bank) {
  const std::int32_t b = Sane(bank);
  Entrance e;
  e.fill = std::min(1.0f, static_cast<float>(b) / static_cast<float>(kStageOne));
  e.bankFull = b >= kStageOne;
  e.showPercent = b < kStageTwo;
  // Whole percent by integers: 300 shows 100 and 420 shows 140 exactly.
  e.percent = b * 100 / kStageOne;
  // The pictures grow with the bank in steps of 50 from 250 on.
  if (b >= kStageTwo) {
    e.fullnessPicture = 5;
  } else if (b > 400) {
    e.fullnessPicture = 4;
  } else if (b > 350) {
    e.fullnessPicture = 3;
  } else if (b > 300) {
    e.fullnessPicture = 2;
  } else if (b > 250) {
    // 251 is the first content with a picture; 250 keeps the default 0.
    e.fullnessPicture = 1;
  }
  return e;
}

PiggyBankRules::Popup PiggyBankRules::PopupFor(std::int32_t bank) {
  const std::int32_t b = Sane(bank);
  return {std::to_string(b) + "/" + std::to_string(kStageTwo), static_cast<float>(b) / static_cast<float>(kStageTwo),
          b >= kStageOne};
}

float PiggyBankRules::CountUp(float shown, float end, float dt) {
  // The fraction is dropped, not carried over: a frame of 0.0167 s gives 33.4 and moves the
  // counter by 33.
  const float next = shown + std::floor(std::max(0.0f, dt) * kCountUpPerSecond);
  return std::min(next, end);
}

}  // namespace tritile
