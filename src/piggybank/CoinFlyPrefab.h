#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "piggybank/CoinState.h"

namespace tritile {

class SlotsForCoinsFly;

// One flying coin: from a crushed coin tile to the piggy bank, or from the
// broken bank to the popup's coin counter. It flies straight at a fixed
// speed and, once near its target, tells the bank and goes.
class CoinFlyPrefab : public engine::Component {
 public:
  static constexpr float kSpeed = 5.0f;            // world units a second
  static constexpr float kArrivalDistance = 0.3f;  // world units
  static constexpr float kSize = 72.0f;            // canvas units

  engine::Handle<SlotsForCoinsFly> slotsForCoinsFlyScript;
  CoinState currentState = CoinState::origin;
  engine::Vec2 targetPosition;  // world units
  float speed = 0;
  // The first and the twelfth coin of a broken bank: the first starts the
  // count, the last pays.
  bool isFirstCoin = false;
  bool isLastCoin = false;

  // The coin's template: its picture and this component.
  static engine::Prefab Template();

  std::string TypeName() const override { return "CoinFlyPrefab"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  void Arrive();
};

}  // namespace tritile
