/*
 * Runs the emptying of a broken bank in the popup. StartEmptying fires the trigger and from then
 * on the clip leads: its marks launch coins through SetCoinToFly, Update lowers the fill with the
 * clip's time, and the end event resets the bar. A run counts as under way while emptying_ is set
 * or lastCoin_ still refers to a coin; a new run and the close button wait for both.
 */
#include "piggybank/PiggyPopupEndAnim.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "piggybank/CoinFlyPrefab.h"
#include "piggybank/PiggyBankClips.h"
#include "piggybank/SlotsForCoinsFly.h"

namespace tritile {

void PiggyPopupEndAnim::Awake() {
  if (!coinTemplate.build) coinTemplate = CoinFlyPrefab::Template();
  for (int k = 1; k <= kCoinCount; ++k) {
    // Events count from 1 and coins from 0. The number is captured by value, so each handler keeps
    // its own.
    On("PopupSliderReachCoin" + std::to_string(k), [this, k] { SetCoinToFly(k - 1); });
  }
  On("ResetSliderAfterAnimEnds", [this] { ResetSliderAfterAnimEnds(); });
}

void PiggyPopupEndAnim::Start() {
  bool spawns = true;
  for (const auto& spawn : coinsFlySpawnPositions) spawns = spawns && bool(spawn);
  CheckWired({{"coinsFlyContainer", bool(coinsFlyContainer)},
              {"flyTarget", bool(flyTarget)},
              {"piggySliderAnimator", bool(piggySliderAnimator)},
              {"coinsFlySpawnPositions", spawns},
              {"slotsForCoinsFlyScript", bool(slotsForCoinsFlyScript)}});
  // Switched on by a broken bank only.
  if (piggySliderAnimator) piggySliderAnimator->SetEnabled(false);
}

void PiggyPopupEndAnim::StartEmptying() {
  // One emptying at a time: a second would send twelve more coins.
  if (!piggySliderAnimator || emptying_ || lastCoin_) return;
  emptying_ = true;
  if (closeButton) closeButton->SetInteractable(false);
  // Taken before the clip runs, because both the spawn points and Update scale from this starting
  // fill.
  fillAtStart_ = sliderFill ? sliderFill->fillAmount() : 0;
  PlaceSpawnsOnTheFill();
  piggySliderAnimator->SetEnabled(true);
  piggySliderAnimator->SetTrigger(PiggyBankClips::kEmptyTrigger);
}

void PiggyPopupEndAnim::PlaceSpawnsOnTheFill() {
  if (!sliderFill) return;
  // Each coin leaves where the bar's edge is when its mark is passed: the
  // marks are passed evenly while the fill runs down to nothing.
  const float width = sliderFill->gameObject().size().x;
  // The local position is treated as the bar's centre, so half the width leads to its left edge.
  const float left = sliderFill->gameObject().localPosition().x - width / 2;
  for (int k = 0; k < kCoinCount; ++k) {
    auto& spawn = coinsFlySpawnPositions[static_cast<std::size_t>(k)];
    if (!spawn) continue;
    const float passed = static_cast<float>(k + 1) / (kCoinCount + 1);
    // On a full bar 260 wide the first coin leaves 240 from the left edge and the twelfth 20; at
    // half fill these are 120 and 10.
    spawn->SetLocalPosition({left + width * fillAtStart_ * (1.0f - passed), spawn->localPosition().y});
  }
}

void PiggyPopupEndAnim::Update(float) {
  // Stands before the early returns because the button is given back after emptying_ has gone
  // false, once the last coin is gone.
  if (!emptying_ && !lastCoin_ && closeButton && !closeButton->interactable()) closeButton->SetInteractable(true);
  if (!emptying_ || !sliderFill || !piggySliderAnimator) return;
  // Until the trigger has taken effect the time belongs to another state and would set a wrong
  // fill.
  if (piggySliderAnimator->currentStateName() != PiggyBankClips::kEmptyingState) return;
  sliderFill->SetFillAmount(fillAtStart_ * (1.0f - piggySliderAnimator->normalizedTime()));
}

// Gives null for an index out of range or when the container, target or template is missing. A
// missing spawn point only skips the placing.
CoinFlyPrefab* PiggyPopupEndAnim::SetCoinToFly(int coinIndex) {
  if (coinIndex < 0 || coinIndex >= kCoinCount || !coinsFlyContainer || !flyTarget || !coinTemplate.build) {
    return nullptr;
  }
  const auto& spawn = coinsFlySpawnPositions[static_cast<std::size_t>(coinIndex)];
  engine::GameObject& coin = world().Instantiate(coinTemplate, coinsFlyContainer.get());
  if (spawn) coin.SetPosition(spawn->position());
  auto* fly = coin.GetComponent<CoinFlyPrefab>();
  if (!fly) return nullptr;
  fly->slotsForCoinsFlyScript = slotsForCoinsFlyScript;
  fly->targetPosition = flyTarget->position();
  fly->currentState = CoinState::collecting;
  fly->isFirstCoin = coinIndex == 0;
  fly->isLastCoin = coinIndex == kCoinCount - 1;
  // Never cleared here: the handle has to test false by itself once the coin's object is gone.
  if (fly->isLastCoin) lastCoin_ = coin;
  return fly;
}

void PiggyPopupEndAnim::ResetSliderAfterAnimEnds() {
  emptying_ = false;
  // The last Update may have stopped just short of the clip's end, so the bar is set to exactly
  // nothing.
  if (sliderFill) sliderFill->SetFillAmount(0);
  if (piggySliderAnimator) piggySliderAnimator->SetEnabled(false);
}

void PiggyPopupEndAnim::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["emptying"] = emptying_;
  fields["coinsOnTheirWay"] = bool(lastCoin_);
}

}  // namespace tritile
