/*
 * Fills one record for the booster gained and one for the coins paid and sends them in that order;
 * it only reports, so changing the stock and the balance stays with the calling shop.
 */
#include "economy/BoosterPurchaseRecords.h"

#include "analytics/ZentuvaReqDataCoinUse.h"
#include "analytics/ZentuvaReqDataItemGet.h"
#include "analytics/ZentuvaSDK.h"
#include "boosters/BoosterTypeText.h"

namespace tritile {

void SendBoosterPurchaseRecords(engine::World& world, BoosterType type, const std::string& source, int price) {
  ZentuvaSDK* sdk = ZentuvaSDK::Instance(world);
  // Without an SDK the purchase simply goes unreported.
  if (!sdk) return;
  auto got = sdk->NewRecord<ZentuvaReqDataItemGet>();
  got.g_item_type = BoosterTypeText(type);
  got.g_get_source = source;
  got.g_get_count = 1;
  sdk->SendEvent("g_item_get", got);
  auto spent = sdk->NewRecord<ZentuvaReqDataCoinUse>();
  spent.g_coin_type = "coin";
  spent.g_use_type = BoosterTypeText(type);
  spent.g_use_count = price;
  sdk->SendEvent("g_coin_use", spent);
}

}  // namespace tritile
