#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "dailyreward/DailyGift.h"
#include "dailyreward/DailyRewardCalendar.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/BoosterType.h"

namespace tritile {

class Languages;

// The home scene's daily gift calendar: its entrance with the badge and its
// page. It sits on the home controller object ("Canvas/HomeController").
//
// The page shows the ten days as collected, today or locked; its collect
// button opens the gift popup with today's gift, drawn when it opens. The
// gift is paid once, by the popup's claim button (once over) or by the
// rewarded ad of its x3 button (three times over); a second tap, or an ad
// reward that comes after the gift was taken, pays nothing.
class DailyReward : public engine::Component {
 public:
  static constexpr float kClaimLockSeconds = 1.0f;
  // A closing popup hides itself at the end of its clip; this is how long
  // the calendar waits for that before it hides the popup itself.
  static constexpr float kCloseFallbackSeconds = 0.75f;

  // The calendar page.
  engine::Handle<engine::GameObject> dailyRewardPage;
  // The calendar stepped while a popup sequence ran: the sequence's end
  // opens the page.
  bool autoOpenDailyRewardFlag = false;
  // The entrance: its day caption and the badge with the days to collect.
  engine::Handle<engine::Text> numberOnEntrance;
  engine::Handle<engine::GameObject> tagOnEntrance;
  engine::Handle<engine::Text> tagOnEntranceText;
  // On the page: the collect button while a gift waits, the farewell till
  // tomorrow once all reached days are collected.
  engine::Handle<engine::GameObject> collectBtn;
  engine::Handle<engine::GameObject> seeUTomorrowObj;
  // Day 1 first. A day's children by index: 3 the collected mark, 4 the
  // holder of the day caption (its first child is the caption), 5 the
  // "today" highlight, 6 the lock.
  std::array<engine::Handle<engine::GameObject>, DailyRewardCalendar::kDays> dailyRewardItems;
  // The gift popup: a coin part and a booster part with the three pictures.
  engine::Handle<engine::GameObject> giftBoxPopup;
  engine::Handle<engine::GameObject> giftCoinContainer;
  engine::Handle<engine::Text> giftCoinText;
  engine::Handle<engine::GameObject> giftBoosterContainer;
  engine::Handle<engine::Text> giftBoosterText;
  engine::Handle<engine::GameObject> giftBoosterUndo;
  engine::Handle<engine::GameObject> giftBoosterHint;
  engine::Handle<engine::GameObject> giftBoosterShuffle;
  // The gift on show in the popup.
  int dailyRewardCoinCount = 0;
  int dailyRewardBoosterCount = 0;
  BoosterType dailyRewardBoosterType = BoosterType::undo;
  engine::Handle<Languages> languagesScript;

  // The gift popup's own claim button (locked for a second by a claim) and
  // its closing animation (flag "CloseButtonClicked").
  engine::Handle<engine::Button> claimBtn;
  engine::Handle<engine::Animator> giftBoxAnimator;
  // Shows the new balance on the home coin counters; the scene wires it to
  // its controller.
  std::function<void(int coins)> coinsChanged;

  // The entrance's caption and badge, from the saved calendar.
  void SetDailyRewardHomeEntrance();
  void SetDailyRewardPage();
  void UpdateAllDailyRewardPopups();
  // Redraws both and shows the calendar page (with the "popupOpen" sound).
  void OpenDailyRewardPopup();
  // Redraws the entrance and its badge from the saved calendar.
  void RefreshEntrance();

  // The entrance: sound "button", then the page.
  void DailyRewardBtnClicked();
  // The page's collect button: today's gift in the popup.
  void DailyRewardCollectBtnClicked();
  // Draws today's gift and writes it into the gift popup.
  void SetGiftPage();
  void RandomPickBoosterType();
  void SetItemStatusDone(engine::GameObject& item);
  void SetItemStatusSelected(engine::GameObject& item);
  void SetItemStatusLocked(engine::GameObject& item);

  // Pays the gift on show `times` over (3 after the ad; anything else pays
  // it once) and closes the popup. Nothing is paid when no gift is on show
  // or it was paid already. The ad dispatcher and the claim button call it.
  void EarnedDailyRewardGiftBoxReward(int times);

  // The gift on show, if one waits to be paid.
  const std::optional<DailyGift>& giftOnShow() const { return gift_; }
  // Gifts paid in this scene.
  int paid() const { return paid_; }

  std::string TypeName() const override { return "DailyReward"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Start() override;

 private:
  DailyRewardCalendar Calendar() const;
  void CloseGiftBox();
  void SendRecords(const DailyGift& gift, int times) const;

  std::optional<DailyGift> gift_;
  int paid_ = 0;
};

}  // namespace tritile
