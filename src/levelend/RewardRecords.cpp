/*
 * Reports a chest's payment to analytics as two separate events, coins first and then boosters,
 * each carrying the same source text.
 */
#include "levelend/RewardRecords.h"

#include <string>

#include "analytics/ZentuvaReqDataCoinGet.h"
#include "analytics/ZentuvaReqDataItemGet.h"
#include "analytics/ZentuvaSDK.h"
#include "boosters/BoosterTypeText.h"

namespace tritile {

void SendChestRewardRecords(engine::World& world, std::string_view source, int coins, BoosterType booster,
                            int boosters) {
  ZentuvaSDK* sdk = ZentuvaSDK::Instance(world);
  if (!sdk) return;
  // Neither record depends on its count: a chest with 0 boosters still sends its booster record,
  // with a count of 0.
  auto coin = sdk->NewRecord<ZentuvaReqDataCoinGet>();
  coin.g_coin_type = "coin";
  coin.g_get_source = std::string(source);
  coin.g_get_count = coins;
  sdk->SendEvent("g_coin_get", coin);
  auto item = sdk->NewRecord<ZentuvaReqDataItemGet>();
  item.g_item_type = BoosterTypeText(booster);
  item.g_get_source = std::string(source);
  item.g_get_count = boosters;
  sdk->SendEvent("g_item_get", item);
}

}  // namespace tritile
