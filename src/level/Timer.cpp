/*
 * Counts timeLeft down each frame and derives the star objects and levelStarCount from it. Update
 * and IncreaseTime both end in ShowStars, so the count fits the clock after either one.
 */
#include "level/Timer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ui/Modal.h"

namespace tritile {

void Timer::Start() {
  const bool starsWired =
      std::all_of(stars.begin(), stars.end(), [](const auto& star) { return static_cast<bool>(star); });
  CheckWired({{"timerBar", bool(timerBar)}, {"stars", starsWired}});
}

void Timer::Update(float dt) {
  // A popup that stands for a pause holds the clock where it was.
  if (timeLeft > 0 && !engine::Modal::PlayPaused(world())) {
    timeLeft -= dt;
    // The bar shows the share of maxTime: 150 of 300 seconds fills half.
    if (timerBar) timerBar->SetFillAmount(timeLeft / maxTime);
  }
  ShowStars();
}

// Index 0 is the one-star limit, so the limits must rise from one to three stars for objects and
// count to agree. A limit itself still earns its star: 150 seconds left gives two.
void Timer::ShowStars() {
  const float thresholds[3] = {oneStarTime, twoStarTime, threeStarTime};
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (stars[i]) stars[i]->SetActive(timeLeft >= thresholds[i]);
  }
  if (timeLeft >= threeStarTime) {
    levelStarCount = 3;
  } else if (timeLeft >= twoStarTime) {
    levelStarCount = 2;
  } else if (timeLeft >= oneStarTime) {
    levelStarCount = 1;
  } else {
    levelStarCount = 0;
  }
}

void Timer::IncreaseTime(float increaseTime) {
  // Time never grows past maxTime: 298 plus 6 gives 300.
  timeLeft = std::min(timeLeft + increaseTime, maxTime);
  ShowStars();
}

void Timer::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["timeLeft"] = timeLeft;
  fields["levelStarCount"] = levelStarCount;
}

}  // namespace tritile
