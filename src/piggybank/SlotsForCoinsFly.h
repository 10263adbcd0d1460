#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace tritile {

class CoinFlyPrefab;
class PiggyBank;

// The level's coin flights around the piggy bank: where the coins of a
// crushed group start (one point per slot of the bar), what an arriving
// coin puts into the bank, and the count of a broken bank into the coin
// balance, which is paid when its last coin arrives.
class SlotsForCoinsFly : public engine::Component {
 public:
  static constexpr int kOriginCount = 7;

  engine::Prefab coinTemplate;
  engine::Handle<engine::GameObject> coinParent;
  engine::Handle<engine::GameObject> piggyBankEntrance;
  engine::Handle<PiggyBank> piggyBankScript;
  std::array<engine::Handle<engine::GameObject>, kOriginCount> coinsOriginPositions;
  engine::Handle<engine::Animator> piggyAnimator;
  engine::Handle<engine::Animator> popupCoinBulletinAnimator;
  engine::Handle<engine::GameObject> coinBulletinParticle;
  bool increaseBulletinNumber = false;
  engine::Handle<engine::Text> bulletinNumber;

  // Where the coin of the tile at bar position `slotIndex` starts; the
  // eighth slot has no point of its own and shares the seventh.
  engine::Vec2 GetCoinSpawnPosition(int slotIndex) const;
  // One coin per recorded position of a crushed group, to the bank.
  void LaunchTileCoins(const std::vector<int>& slotIndexes);
  // A tile coin arrived: 15 to 29 coins into the bank, up to its top.
  void PiggyGetsCoin();
  // The first coin of a broken bank arrived: the counter starts.
  void StartCollectCoin();
  // The last one arrived: the bank's content joins the balance.
  void EndCollectCoin();

  // What the bank took in this scene: coins that arrived, and what they
  // put in (less what passed the top).
  int depositCount() const { return depositCount_; }
  int depositedCoins() const { return depositedCoins_; }

  std::string TypeName() const override { return "SlotsForCoinsFly"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 private:
  void ShowBulletin() const;

  float startNumber = 0;
  float endNumber = 0;
  int depositCount_ = 0;
  int depositedCoins_ = 0;
};

}  // namespace tritile
