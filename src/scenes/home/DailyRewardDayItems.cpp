#include "scenes/home/DailyRewardDayItems.h"

#include <string>

#include "dailyreward/DailyRewardCalendar.h"
#include "engine/services/RandomSource.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr int kPerRow = 5;
constexpr float kPitchX = 176;
constexpr Vec2 kFirstRowAt{-352, 190};
constexpr float kRowPitch = 330;
constexpr Vec2 kItemSize{166, 300};
constexpr Vec2 kIconAt{0, 5};
constexpr Vec2 kIconSize{112, 112};
constexpr Vec2 kAmountAt{0, -90};
constexpr Vec2 kAmountSize{160, 56};
constexpr float kAmountFont = 40;
constexpr Vec2 kMarkSize{96, 96};
constexpr Vec2 kCaptionAt{0, 110};
constexpr Vec2 kCaptionSize{160, 56};
constexpr float kCaptionFont = 36;
// In the corner of the day's picture, which shows through the veil: what
// is to come stays in sight.
constexpr Vec2 kPadlockAt{44, 48};
constexpr Vec2 kPadlockSize{64, 64};
// A locked day is veiled, so the days to come read as not yet reachable.
constexpr engine::Color kVeil{0.36f, 0.24f, 0.14f, 0.45f};

// What a day's card shows: the table's gift read without a draw, so that
// building the page takes nothing from the game's random numbers. A day
// whose booster kind is drawn shows the wrapped gift.
class NoDraw final : public engine::RandomSource {
 public:
  int Range(int min, int) override { return min; }
  float Range(float min, float) override { return min; }
  float Value() override { return 0; }
};

struct DayLook {
  std::string icon;
  std::string amount;
};

DayLook LookOf(int day) {
  NoDraw fixed;
  const DailyGift gift = DailyRewardCalendar::GiftFor(day - 1, fixed);
  if (gift.boosterCount == 0) return {"ui/coin", std::to_string(gift.coins)};
  // A kind that a draw would change is no fixed kind.
  class Last final : public engine::RandomSource {
   public:
    int Range(int, int max) override { return max - 1; }
    float Range(float, float max) override { return max; }
    float Value() override { return 1; }
  } last;
  const DailyGift other = DailyRewardCalendar::GiftFor(day - 1, last);
  if (gift.coins > 0 || other.booster != gift.booster) return {"daily/gift", ""};
  switch (*gift.booster) {
    case BoosterType::hint: return {"ui/boosterHint", "x" + std::to_string(gift.boosterCount)};
    case BoosterType::shuffle: return {"ui/boosterShuffle", "x" + std::to_string(gift.boosterCount)};
    case BoosterType::undo: break;
  }
  return {"ui/boosterUndo", "x" + std::to_string(gift.boosterCount)};
}

}  // namespace

void BuildDayItems(SceneKit& kit, GameObject& panel, DailyReward& daily) {
  for (int day = 1; day <= DailyRewardCalendar::kDays; ++day) {
    const int index = day - 1;
    const Vec2 at{kFirstRowAt.x + static_cast<float>(index % kPerRow) * kPitchX,
                  kFirstRowAt.y - static_cast<float>(index / kPerRow) * kRowPitch};
    GameObject& item = kit.Object("Day" + std::to_string(day), panel, at, kItemSize);
    const DayLook look = LookOf(day);
    // The children keep this order: the page finds the marks by index.
    kit.Image("Card", item, "daily/dayCard", {0, 0}, kItemSize);
    kit.Image("Icon", item, look.icon, kIconAt, kIconSize);
    kit.Text("Amount", item, look.amount, kAmountAt, kAmountSize, kAmountFont).SetColor(SceneKit::kPanelInk);
    kit.Image("Collected", item, "daily/check", kIconAt, kMarkSize).gameObject().SetActive(false);
    GameObject& holder = kit.Object("Caption", item, kCaptionAt, kCaptionSize);
    kit.Text("Text", holder, "Day " + std::to_string(day), {0, 0}, kCaptionSize, kCaptionFont)
        .SetColor(SceneKit::kPanelInk);
    kit.Image("Today", item, "daily/today", {0, 0}, kItemSize).gameObject().SetActive(false);
    engine::Image& veil = kit.Image("Lock", item, "ui/backdrop", {0, 0}, {kItemSize.x - 14, kItemSize.y - 14});
    veil.SetColor(kVeil);
    kit.Image("Padlock", veil.gameObject(), "ui/lock", kPadlockAt, kPadlockSize);
    veil.gameObject().SetActive(false);
    daily.dailyRewardItems[static_cast<std::size_t>(index)] = item;
  }
}

}  // namespace tritile
