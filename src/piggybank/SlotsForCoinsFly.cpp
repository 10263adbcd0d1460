/*
 * Handles what coins do when they leave and arrive. Tile coins go out through LaunchTileCoins, and
 * PiggyGetsCoin adds a drawn amount to the saved bank for each arrival. For a broken bank,
 * StartCollectCoin sets up a counter that Update raises for show, and EndCollectCoin makes the
 * real payment from the save. StartCollectCoin has to run first, since EndCollectCoin sets the
 * bank it counts to 0.
 */
#include "piggybank/SlotsForCoinsFly.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "analytics/ZentuvaReqDataCoinGet.h"
#include "analytics/ZentuvaSDK.h"
#include "engine/World.h"
#include "engine/services/RandomSource.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "piggybank/CoinFlyPrefab.h"
#include "piggybank/PiggyBank.h"
#include "piggybank/PiggyBankRules.h"
#include "presentation/PiggyBankTuning.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"

namespace tritile {

void SlotsForCoinsFly::Awake() {
  if (!coinTemplate.build) coinTemplate = CoinFlyPrefab::Template();
}

void SlotsForCoinsFly::Start() {
  bool origins = true;
  for (const auto& origin : coinsOriginPositions) origins = origins && bool(origin);
  CheckWired({{"coinParent", bool(coinParent)},
              {"piggyBankEntrance", bool(piggyBankEntrance)},
              {"piggyBankScript", bool(piggyBankScript)},
              {"coinsOriginPositions", origins},
              {"piggyAnimator", bool(piggyAnimator)},
              {"popupCoinBulletinAnimator", bool(popupCoinBulletinAnimator)},
              {"coinBulletinParticle", bool(coinBulletinParticle)},
              {"bulletinNumber", bool(bulletinNumber)}});
}

engine::Vec2 SlotsForCoinsFly::GetCoinSpawnPosition(int slotIndex) const {
  // Index 7 becomes 6 and a negative one 0, so the array is never read outside its seven points.
  const int k = std::clamp(slotIndex, 0, kOriginCount - 1);
  const auto& origin = coinsOriginPositions[static_cast<std::size_t>(k)];
  // An unwired point gives the default position instead of failing.
  return origin ? origin->position() : engine::Vec2{};
}

void SlotsForCoinsFly::LaunchTileCoins(const std::vector<int>& slotIndexes) {
  // Checked once for the whole group: with no parent, target or template, no coin is made.
  if (!coinParent || !piggyBankEntrance || !coinTemplate.build) return;
  for (int k : slotIndexes) {
    engine::GameObject& coin = world().Instantiate(coinTemplate, coinParent.get());
    coin.SetPosition(GetCoinSpawnPosition(k));
    if (auto* fly = coin.GetComponent<CoinFlyPrefab>()) {
      fly->slotsForCoinsFlyScript = *this;
      fly->targetPosition = piggyBankEntrance->position();
      fly->currentState = CoinState::flying;
    }
  }
}

void SlotsForCoinsFly::PiggyGetsCoin() {
  SoundManager::PlaySound(world(), sounds::coin);
  // PiggyEndAnim clears this when the hop ends. A coin landing during the hop finds it already
  // true, but its deposit is still made.
  if (piggyAnimator) piggyAnimator->SetBool("CoinHit", true);
  // Both bounds paid: the draw's upper end is left out.
  const int coin = world().services().random->Range(PiggyBankTuning::minTileCoin, PiggyBankTuning::maxTileCoin + 1);
  SaveStore& save = *world().Get<SaveStore>();
  // Clamped before the deposit, so the difference added to depositedCoins_ is what the bank really
  // took: from 445, a coin of 20 counts as 5.
  const std::int32_t before = PiggyBankRules::Sane(save.GetInt(keys::CoinsInBank));
  const std::int32_t after = PiggyBankRules::Deposit(before, coin);
  save.SetInt(keys::CoinsInBank, after);
  ++depositCount_;
  depositedCoins_ += after - before;
  // Comes after the save is written, as the entrance reads the content from there.
  if (piggyBankScript) piggyBankScript->SetPiggyEntrance();
}

void SlotsForCoinsFly::StartCollectCoin() {
  SoundManager::PlaySound(world(), sounds::coin);
  const SaveStore& save = *world().Get<SaveStore>();
  const std::int32_t bank = PiggyBankRules::Sane(save.GetInt(keys::CoinsInBank));
  // A float holds whole numbers exactly only up to 16777216. It serves the display; the payment
  // uses the saved integers.
  startNumber = static_cast<float>(save.GetInt(keys::Coins));
  endNumber = startNumber + static_cast<float>(bank);
  // Without an SDK instance the event is skipped and the count goes on. The bank still holds its
  // coins here, so the record carries the full amount.
  if (ZentuvaSDK* sdk = ZentuvaSDK::Instance(world())) {
    auto record = sdk->NewRecord<ZentuvaReqDataCoinGet>();
    record.g_coin_type = "coin";
    record.g_get_source = "piggy_bank";
    record.g_get_count = bank;
    sdk->SendEvent("g_coin_get", record);
  }
  if (popupCoinBulletinAnimator) popupCoinBulletinAnimator->SetBool("CoinHitBulletin", true);
  if (coinBulletinParticle) coinBulletinParticle->SetActive(true);
  increaseBulletinNumber = true;
  // Shows the starting balance at once instead of waiting for the next Update.
  ShowBulletin();
}

void SlotsForCoinsFly::Update(float dt) {
  if (!increaseBulletinNumber) return;
  // At 2000 a second a bank of 450 is counted in about a quarter of a second. After that the value
  // rests at endNumber until EndCollectCoin clears the flag.
  startNumber = PiggyBankRules::CountUp(startNumber, endNumber, dt);
  ShowBulletin();
}

void SlotsForCoinsFly::ShowBulletin() const {
  if (bulletinNumber) bulletinNumber->SetText(std::to_string(static_cast<long long>(startNumber)));
}

void SlotsForCoinsFly::EndCollectCoin() {
  SoundManager::PlaySound(world(), sounds::coin);
  if (popupCoinBulletinAnimator) popupCoinBulletinAnimator->SetBool("CoinHitBulletin", false);
  increaseBulletinNumber = false;
  // Put away, so the next broken bank shows it afresh.
  if (coinBulletinParticle) coinBulletinParticle->SetActive(false);
  SaveStore& save = *world().Get<SaveStore>();
  // The balance is read again, not taken from endNumber, so coins saved during the count are kept.
  // The sum is made in 64 bits and capped at the largest 32-bit value when stored.
  const std::int64_t coins =
      static_cast<std::int64_t>(save.GetInt(keys::Coins)) + PiggyBankRules::Sane(save.GetInt(keys::CoinsInBank));
  save.SetInt(keys::Coins, static_cast<std::int32_t>(std::min<std::int64_t>(coins, INT32_MAX)));
  // Emptied only after its content is in the sum above; the other order would pay nothing.
  save.SetInt(keys::CoinsInBank, 0);
  if (piggyBankScript) {
    // Both views read the save, so they are redrawn after the two writes and show the new balance
    // and an empty bank.
    piggyBankScript->SetPiggyPopup();
    piggyBankScript->SetPiggyEntrance();
  }
}

void SlotsForCoinsFly::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["increaseBulletinNumber"] = increaseBulletinNumber;
  fields["startNumber"] = startNumber;
  fields["endNumber"] = endNumber;
  fields["depositCount"] = depositCount_;
  fields["depositedCoins"] = depositedCoins_;
}

}  // namespace tritile
