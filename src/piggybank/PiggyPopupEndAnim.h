#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Prefab.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tritile {

class CoinFlyPrefab;
class SlotsForCoinsFly;

// On the popup's bar, the receiver of its emptying animation: as the bar
// passes each of twelve marks a coin leaves from there for the coin
// counter; the first and the last coin are marked, the last one pays.
class PiggyPopupEndAnim : public engine::Component {
 public:
  static constexpr int kCoinCount = 12;

  engine::Prefab coinTemplate;
  engine::Handle<engine::GameObject> coinsFlyContainer;
  engine::Handle<engine::GameObject> flyTarget;
  engine::Handle<engine::Animator> piggySliderAnimator;
  std::array<engine::Handle<engine::GameObject>, kCoinCount> coinsFlySpawnPositions;
  // Where the coins report their arrival.
  engine::Handle<SlotsForCoinsFly> slotsForCoinsFlyScript;
  // The popup's bar, emptied along with the animation.
  engine::Handle<engine::Image> sliderFill;
  // The popup's close button: it waits while the coins are on their way, as
  // a closed popup would hold them, and the payment with them.
  engine::Handle<engine::Button> closeButton;

  // The bank is broken (its rewarded ad was watched): the emptying starts.
  void StartEmptying();
  // Coin `coinIndex` (0 to 11) leaves its spawn point.
  CoinFlyPrefab* SetCoinToFly(int coinIndex);
  void ResetSliderAfterAnimEnds();
  bool emptying() const { return emptying_; }

  std::string TypeName() const override { return "PiggyPopupEndAnim"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 private:
  // The spawn points are the bar's children, as its fill is.
  void PlaceSpawnsOnTheFill();

  bool emptying_ = false;
  float fillAtStart_ = 0;
  engine::Handle<engine::GameObject> lastCoin_;
};

}  // namespace tritile
