/*
 * Moves one coin in a straight line to its target, tells the slots script on arrival and destroys
 * its object. The state picks the message: a flying coin reports to the piggy bank, a collecting
 * one marks the start or end of the collection.
 */
#include "piggybank/CoinFlyPrefab.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "piggybank/SlotsForCoinsFly.h"

namespace tritile {

// Replaces whatever speed was set before Start.
void CoinFlyPrefab::Start() { speed = kSpeed; }

void CoinFlyPrefab::Update(float dt) {
  if (currentState != CoinState::flying && currentState != CoinState::collecting) return;
  const engine::Vec2 at = gameObject().position();
  const engine::Vec2 way = targetPosition - at;
  const float left = engine::Vec2::Distance(at, targetPosition);
  const float step = speed * dt;
  // Never past the target, whatever the frame time.
  gameObject().SetPosition(step >= left || left <= 0 ? targetPosition : at + way * (step / left));
  if (engine::Vec2::Distance(gameObject().position(), targetPosition) < kArrivalDistance) Arrive();
}

void CoinFlyPrefab::Arrive() {
  const CoinState was = currentState;
  // Cleared before the calls so Update ignores this coin from here on; the old state still selects
  // the message.
  currentState = CoinState::origin;
  if (slotsForCoinsFlyScript) {
    if (was == CoinState::flying) {
      slotsForCoinsFlyScript->PiggyGetsCoin();
    } else {
      // A lone coin can be both first and last, so the start is reported before the end.
      if (isFirstCoin) slotsForCoinsFlyScript->StartCollectCoin();
      if (isLastCoin) slotsForCoinsFlyScript->EndCollectCoin();
    }
  }
  world().Destroy(&gameObject());
}

engine::Prefab CoinFlyPrefab::Template() {
  return {"FlyingCoin", [](engine::World& w, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& o = w.CreateObject("FlyingCoin", parent);
            o.SetSize({kSize, kSize});
            o.AddComponent<engine::Image>("ui/coin").SetRaycastTarget(false);
            o.AddComponent<CoinFlyPrefab>();
            return o;
          }};
}

void CoinFlyPrefab::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["currentState"] = static_cast<int>(currentState);
  fields["targetPosition"] = {targetPosition.x, targetPosition.y};
  fields["speed"] = speed;
  fields["isFirstCoin"] = isFirstCoin;
  fields["isLastCoin"] = isLastCoin;
}

}  // namespace tritile
