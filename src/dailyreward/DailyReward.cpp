/*
 * Draws the gift calendar on the home entrance and its page, and pays a day's gift through a
 * popup. Progress is read from the save on each redraw, while gift_ holds the drawn gift between
 * the collect tap and its payment. Collecting fills and opens the popup without paying; the
 * payment goes through the calendar's Claim, which alone decides whether the gift still counts.
 * After a payment the gift is dropped, the popup closes, and entrance and page are redrawn.
 */
#include "dailyreward/DailyReward.h"

#include <nlohmann/json.hpp>
#include <string>

#include "analytics/ZentuvaReqDataCoinGet.h"
#include "analytics/ZentuvaReqDataItemGet.h"
#include "analytics/ZentuvaSDK.h"
#include "engine/World.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/localization/Languages.h"

namespace tritile {
namespace {

// Must match the animator's flag name; CloseGiftBox both sets it and reads it back.
constexpr const char* kCloseFlag = "CloseButtonClicked";
constexpr const char* kRewardSource = "daily_reward";

// A day item's children by index.
constexpr int kCollectedMark = 3;
constexpr int kCaptionHolder = 4;
constexpr int kTodayMark = 5;
constexpr int kLockMark = 6;

// An item without a child at this index is left as it is, so a layout may lack a mark.
void ShowChild(engine::GameObject& item, int index, bool shown) {
  if (engine::GameObject* child = item.GetChild(index)) child->SetActive(shown);
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

std::string BoosterName(BoosterType type) {
  switch (type) {
    case BoosterType::undo: return "undo";
    case BoosterType::hint: return "hint";
    case BoosterType::shuffle: return "shuffle";
  }
  return {};
}

}  // namespace

// Built anew for each use from the world's SaveStore, which must exist because the pointer is
// dereferenced without a check.
DailyRewardCalendar DailyReward::Calendar() const { return DailyRewardCalendar(*world().Get<SaveStore>()); }

void DailyReward::Start() {
  CheckWired({{"dailyRewardPage", bool(dailyRewardPage)},
              {"numberOnEntrance", bool(numberOnEntrance)},
              {"tagOnEntrance", bool(tagOnEntrance)},
              {"giftBoxPopup", bool(giftBoxPopup)},
              {"languagesScript", bool(languagesScript)}});
  // A flag left from another visit would open the page after this visit's
  // popups for no new day.
  autoOpenDailyRewardFlag = false;
  UpdateAllDailyRewardPopups();
}

void DailyReward::SetDailyRewardHomeEntrance() {
  const DailyRewardCalendar calendar = Calendar();
  if (numberOnEntrance) {
    // The caption names the highest day reached, not the next one to collect: with 4 days reached
    // and 2 collected it says day 4.
    const int day = calendar.HighestDays();
    numberOnEntrance->SetText(languagesScript ? languagesScript->TranslateDailyRewardDays(day, numberOnEntrance.get())
                                              : std::to_string(day));
  }
  const int collectable = calendar.CollectableDays();
  Show(tagOnEntrance, collectable > 0);
  if (tagOnEntranceText) tagOnEntranceText->SetText(std::to_string(collectable));
}

void DailyReward::SetDailyRewardPage() {
  const DailyRewardCalendar calendar = Calendar();
  // The button and the farewell are exact opposites, so one of them is always meant to show.
  Show(collectBtn, calendar.CanCollect());
  Show(seeUTomorrowObj, !calendar.CanCollect());
  for (int day = 1; day <= DailyRewardCalendar::kDays; ++day) {
    // Days count from 1 and the array from 0. A day without a wired item is skipped and the others
    // are still drawn.
    engine::GameObject* item = dailyRewardItems[static_cast<std::size_t>(day - 1)].get();
    if (!item) continue;
    switch (calendar.StatusOf(day)) {
      case DayStatus::collected: SetItemStatusDone(*item); break;
      case DayStatus::today: SetItemStatusSelected(*item); break;
      case DayStatus::locked: SetItemStatusLocked(*item); break;
      // Reached, but an earlier day is still to be collected: no mark.
      case DayStatus::waiting:
        ShowChild(*item, kCollectedMark, false);
        ShowChild(*item, kTodayMark, false);
        ShowChild(*item, kLockMark, false);
        break;
    }
    // The caption is written whatever the day's status. Each step down to the text may come up
    // empty, and then the caption is left out.
    engine::GameObject* holder = item->GetChild(kCaptionHolder);
    engine::GameObject* captionObject = holder ? holder->GetChild(0) : nullptr;
    if (auto* caption = captionObject ? captionObject->GetComponent<engine::Text>() : nullptr) {
      caption->SetText(languagesScript ? languagesScript->TranslateDailyRewardDays(day, caption)
                                       : std::to_string(day));
    }
  }
}

void DailyReward::UpdateAllDailyRewardPopups() {
  SetDailyRewardHomeEntrance();
  SetDailyRewardPage();
}

void DailyReward::OpenDailyRewardPopup() {
  // Redrawn before the check below, so a page that is already open is refreshed too, but without a
  // second sound.
  UpdateAllDailyRewardPopups();
  if (!dailyRewardPage || dailyRewardPage->activeSelf()) return;
  SoundManager::PlaySound(world(), sounds::popupOpen);
  dailyRewardPage->SetActive(true);
}

void DailyReward::RefreshEntrance() { SetDailyRewardHomeEntrance(); }

void DailyReward::DailyRewardBtnClicked() {
  SoundManager::PlaySound(world(), sounds::button);
  OpenDailyRewardPopup();
}

void DailyReward::DailyRewardCollectBtnClicked() {
  // A page drawn before the day was collected elsewhere offers nothing.
  if (!Calendar().CanCollect()) {
    SetDailyRewardPage();
    return;
  }
  // Filled before the popup is activated, so it never appears with the previous gift's contents.
  // Nothing is paid yet.
  SetGiftPage();
  SoundManager::PlaySound(world(), sounds::button);
  SoundManager::PlaySound(world(), sounds::popup20Star);
  if (giftBoxPopup) giftBoxPopup->SetActive(true);
}

// Clears every part first, because a gift may have only coins or only boosters and would otherwise
// show leftovers of the one before. If no gift can be prepared, the parts stay hidden and the
// counts stay zero.
void DailyReward::SetGiftPage() {
  dailyRewardCoinCount = 0;
  dailyRewardBoosterCount = 0;
  Show(giftCoinContainer, false);
  Show(giftBoosterContainer, false);
  Show(giftBoosterUndo, false);
  Show(giftBoosterHint, false);
  Show(giftBoosterShuffle, false);
  // Opened again before it was paid: the same gift, its kind drawn once.
  const int claimed = Calendar().ClaimedDays();
  // With 2 days claimed, a held gift for day 3 is kept, while one for any other day is replaced.
  // Without this, reopening the popup could change a random booster kind.
  if (!gift_ || gift_->day != claimed + 1) RandomPickBoosterType();
  if (!gift_) return;
  dailyRewardCoinCount = gift_->coins;
  dailyRewardBoosterCount = gift_->boosterCount;
  // A gift without boosters leaves the old kind in this field; it picks a picture only when the
  // count is above zero.
  if (gift_->booster) dailyRewardBoosterType = *gift_->booster;
  if (dailyRewardCoinCount > 0) {
    Show(giftCoinContainer, true);
    if (giftCoinText) giftCoinText->SetText("x" + std::to_string(dailyRewardCoinCount));
  }
  if (dailyRewardBoosterCount > 0) {
    Show(giftBoosterContainer, true);
    if (giftBoosterText) giftBoosterText->SetText("x" + std::to_string(dailyRewardBoosterCount));
    // All three pictures were hidden above, so only the chosen one shows; undo is the fallback.
    Show(dailyRewardBoosterType == BoosterType::hint      ? giftBoosterHint
         : dailyRewardBoosterType == BoosterType::shuffle ? giftBoosterShuffle
                                                          : giftBoosterUndo,
         true);
  }
}

// Replaces the whole gift, coins included, not just the booster kind, and may leave gift_ empty,
// which SetGiftPage checks for.
void DailyReward::RandomPickBoosterType() { gift_ = Calendar().PrepareGift(*world().services().random); }

// This setter and the two below write all three marks, since an item may still carry those of its
// former status.
void DailyReward::SetItemStatusDone(engine::GameObject& item) {
  ShowChild(item, kCollectedMark, true);
  ShowChild(item, kTodayMark, false);
  ShowChild(item, kLockMark, false);
}

void DailyReward::SetItemStatusSelected(engine::GameObject& item) {
  ShowChild(item, kCollectedMark, false);
  ShowChild(item, kTodayMark, true);
  ShowChild(item, kLockMark, false);
}

void DailyReward::SetItemStatusLocked(engine::GameObject& item) {
  ShowChild(item, kCollectedMark, false);
  ShowChild(item, kTodayMark, false);
  ShowChild(item, kLockMark, true);
}

void DailyReward::EarnedDailyRewardGiftBoxReward(int times) {
  if (claimBtn) {
    // Locked before the claim is judged, so a refused tap locks the button as well. The delayed
    // call tests its handle again, as the button may be gone by then.
    claimBtn->SetInteractable(false);
    Invoke([button = claimBtn] {
      if (button) button->SetInteractable(true);
    }, kClaimLockSeconds);
  }
  SaveStore& save = *world().Get<SaveStore>();
  DailyRewardCalendar calendar(save);
  // The calendar refuses a gift that is not today's: nothing on show, a
  // second tap, an ad reward after the gift was taken by the other button.
  if (!gift_ || !calendar.Claim(*gift_, times)) {
    if (const GlobalVariables* globals = world().Get<GlobalVariables>()) {
      globals->PrintZentuvaLog("[DailyReward] no gift waits to be paid; nothing granted");
    }
    CloseGiftBox();
    return;
  }
  // The copy outlives the reset and feeds the steps below. gift_ is emptied before any callback
  // runs, so a call that comes back in here finds nothing to pay.
  const DailyGift paid = *gift_;
  gift_.reset();
  ++paid_;
  SoundManager::PlaySound(world(), sounds::coin);
  CloseGiftBox();
  // Claim has already added the coins, so this passes the new balance, not the gain.
  if (paid.coins > 0 && coinsChanged) coinsChanged(save.GetInt(keys::Coins));
  // Follows the same rule as Claim, so the records agree with the payment: 3 stays 3, while 2 or 0
  // counts as 1.
  SendRecords(paid, times == 3 ? 3 : 1);
  // Must come after Claim: the redraw reads the new claimed count and moves the "today" mark on.
  UpdateAllDailyRewardPopups();
}

void DailyReward::CloseGiftBox() {
  if (!giftBoxPopup || !giftBoxPopup->activeSelf()) return;
  // Without an animator there is no clip to wait for, so the popup goes at once.
  if (!giftBoxAnimator) {
    giftBoxPopup->SetActive(false);
    return;
  }
  giftBoxAnimator->SetBool(kCloseFlag, true);
  // The clip's end hides it; a clip that never ends must not leave the
  // backdrop over the page. Shown again meanwhile, its flag is down again.
  Invoke([popup = giftBoxPopup, animator = giftBoxAnimator] {
    if (popup && animator && popup->activeSelf() && animator->GetBool(kCloseFlag)) popup->SetActive(false);
  }, kCloseFallbackSeconds);
}

// Runs after the payment, so a missing SDK costs only the records. A gift with both parts sends
// two: day 9 paid three times over reports 600 coins and 6 boosters.
void DailyReward::SendRecords(const DailyGift& gift, int times) const {
  ZentuvaSDK* sdk = ZentuvaSDK::Instance(world());
  if (!sdk) return;
  if (gift.coins > 0) {
    auto coin = sdk->NewRecord<ZentuvaReqDataCoinGet>();
    coin.g_coin_type = "coin";
    coin.g_get_source = kRewardSource;
    coin.g_get_count = times * gift.coins;
    sdk->SendEvent("g_coin_get", coin);
    sdk->CallSendAppsFlyerEvent("af_rv_daily_reward_coin");
  }
  if (gift.boosterCount > 0 && gift.booster) {
    auto item = sdk->NewRecord<ZentuvaReqDataItemGet>();
    item.g_item_type = BoosterName(*gift.booster);
    item.g_get_source = kRewardSource;
    item.g_get_count = times * gift.boosterCount;
    sdk->SendEvent("g_item_get", item);
    sdk->CallSendAppsFlyerEvent("af_rv_daily_reward_booster");
  }
}

void DailyReward::DescribeFields(nlohmann::ordered_json& fields) const {
  const DailyRewardCalendar calendar = Calendar();
  fields["DailyRewardHighestDays"] = calendar.HighestDays();
  fields["DailyRewardClaimedDays"] = calendar.ClaimedDays();
  fields["autoOpenDailyRewardFlag"] = autoOpenDailyRewardFlag;
  // These three keep the last gift drawn into the popup even after it was paid; giftOnShow tells
  // whether it still waits.
  fields["dailyRewardCoinCount"] = dailyRewardCoinCount;
  fields["dailyRewardBoosterCount"] = dailyRewardBoosterCount;
  fields["dailyRewardBoosterType"] = BoosterName(dailyRewardBoosterType);
  fields["giftOnShow"] = gift_.has_value();
  fields["paid"] = paid_;
}

}  // namespace tritile
