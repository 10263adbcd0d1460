// Spins of the level's lucky wheel played to their end: the ad pays for the
// spin, the wheel comes to rest on what was drawn and pays exactly that to
// the level's booster buttons or the coins.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/AdUnits.h"
#include "engine/services/AdServiceSystem.h"
#include "foundation/SaveKeys.h"
#include "presentation/audio/SoundKeys.h"
#include "support/LevelScene.h"
#include "wheel/LuckyWheelClips.h"
#include "wheel/WheelPlay.h"

namespace tritile::testing {
namespace {

constexpr int kLevel = 30;

// A level whose boosters are open, in a world where the ads move on as in
// the game's own.
void LoadWithBoosters(LevelScene& play, int hintStock = 3) {
  // Without this system the waits for a video in SpinForAnAd would run out, as nothing would move
  // the ads on.
  play.world.System<engine::AdServiceSystem>(engine::FramePhase::Services);
  play.LoadAndWait(kLevel, [hintStock](SaveStore& save) {
    save.SetInt(keys::ShowedTutorial, 4);
    save.SetInt(keys::HintCount, hintStock);
  });
}

// A path that finds nothing counts as hidden, so a false result does not prove that the object
// exists.
bool Shown(const LevelScene& play, const std::string& path) {
  const engine::GameObject* object = play.world.Find(path);
  return object && object->activeInHierarchy();
}

// The path must name an object that exists and carries a Button; neither pointer is checked.
engine::Button& ButtonAt(const LevelScene& play, const std::string& path) {
  return *play.world.Find(path)->GetComponent<engine::Button>();
}

// What a stock of this kind holds after `won` more: boosters stop at 99.
int AfterWin(LuckyWheelRewardType type, int before, int won) {
  // 97 hints and 3 more give 99, not 100, while 40 coins and 500 more give the full 540.
  return type == LuckyWheelRewardType::coin ? before + won : std::min(before + won, 99);
}

// Reads the save and not a label, so the tests can hold the labels against it.
int Stock(LevelScene& play, LuckyWheelRewardType type) {
  return type == LuckyWheelRewardType::coin ? play.save().GetInt(keys::Coins)
                                            : play.save().GetInt(keys::BoosterCount(LuckyWheelBooster(type)));
}

// The result refers to a member of the wheel, so it is good only as long as the wheel is. Coin
// leaves the switch to share the last return.
const std::string& IconFor(const LuckyWheel& wheel, LuckyWheelRewardType type) {
  switch (type) {
    case LuckyWheelRewardType::undo: return wheel.icon_undo;
    case LuckyWheelRewardType::hint: return wheel.icon_hint;
    case LuckyWheelRewardType::shuffle: return wheel.icon_shuffle;
    case LuckyWheelRewardType::coin: break;
  }
  return wheel.icon_coin;
}

// Opens the wheel, presses its spin button and lets the video run out;
// true once the wheel turns.
bool SpinForAnAd(LevelScene& play) {
  // The scene asks for a video as it starts; it takes a second to come.
  if (!play.StepUntil([&] { return play.services.ads.IsReady(engine::AdFormat::Rewarded, AdUnits::rewarded); }, 3)) {
    // False, not an assertion, so that the caller's ASSERT_TRUE stops the test itself; an ASSERT
    // in here would end just this helper.
    return false;
  }
  play.TapButton("Canvas/LuckyWheelButton");
  play.Seconds(0.5);  // the panel has grown in
  play.TapButton(kSpinButton);
  if (!play.StepUntil([&] { return play.services.ads.IsShowingFullScreen(); }, 3)) return false;
  // Running the video to its end earns the spin; CloseAd in its place would leave the wheel at
  // rest.
  play.services.ads.FinishAd();
  // Returns while the wheel still turns, so callers can look at the drawn reward before it is
  // paid.
  return play.StepUntil([&] { return WheelIn(play.world).spinning(); }, 1);
}

TEST(LuckyWheelSpin, EachStopComesToRestOnWhatWasDrawnAndPaysIt) {
  struct Case {
    std::deque<int> draws;  // the spin's draws in [0, 100)
    int stop;
    int sector;  // what the pointer shows at rest
    std::string logLine;
  };
  // The draws sit on the edges of the rule: 0 to 9 is a jackpot, 10 to 54 slot 0, 55 to 99 slot 2.
  // A jackpot draws once more, with coins up to 49 and hints from 50.
  const Case cases[] = {
      {{0, 0}, LuckyWheelClips::kStopOnJackpot, WheelSectors::kJackpot, "Is Jackpot!"},
      {{9, 49}, LuckyWheelClips::kStopOnJackpot, WheelSectors::kJackpot, "Is Jackpot!"},
      {{5, 50}, LuckyWheelClips::kStopOnJackpot, WheelSectors::kJackpot, "Is Jackpot!"},
      {{10}, LuckyWheelClips::kStopOnSlot0, 0, "Is type 1!"},
      {{54}, LuckyWheelClips::kStopOnSlot0, 0, "Is type 1!"},
      {{55}, LuckyWheelClips::kStopOnSlot2, 2, "Is type 3!"},
      {{99}, LuckyWheelClips::kStopOnSlot2, 2, "Is type 3!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draws.front());
    LevelScene play;
    LoadWithBoosters(play);
    LuckyWheel& wheel = WheelIn(play.world);
    // The script wraps the game's own source, which still answers draws over other ranges, such as
    // those that lay out the slots. It has to be in place before the spin starts.
    ScriptedPercent scripted(play.services.random);
    scripted.script = c.draws;
    play.world.services().random = &scripted;
    // Both are read before the spin, so that the end of the test can show the stock that did not
    // win is unchanged.
    const int coins = play.save().GetInt(keys::Coins);
    const int hints = play.save().GetInt(keys::HintCount);
    ASSERT_TRUE(SpinForAnAd(play));
    // A jackpot's script has two entries, so it is empty only if the second draw was made too.
    EXPECT_TRUE(scripted.script.empty()) << "the spin drew what the rule draws";
    EXPECT_EQ(wheel.wheelRotation->GetInteger(LuckyWheelClips::kParameter), c.stop);
    // The reward is settled as the wheel starts to turn; the turning merely leads up to it.
    const LuckyWheelRewardType type = wheel.actualRewardType;
    const int count = wheel.actualRewardCount;
    const int before = Stock(play, type);
    if (c.sector == WheelSectors::kJackpot) {
      // The last entry is the jackpot's second draw: 49 gives 500 coins, 50 gives 5 hints.
      const bool coinsWon = c.draws.back() <= 49;
      EXPECT_EQ(type, coinsWon ? LuckyWheelRewardType::coin : LuckyWheelRewardType::hint);
      EXPECT_EQ(count, coinsWon ? 500 : 5);
    } else {
      EXPECT_EQ(SlotPaying(wheel, type, count), c.sector);
    }
    const auto& lines = play.services.log.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.logLine), lines.end());

    // Nothing is paid while it turns, and the popup cannot be closed then.
    play.Seconds(1);
    EXPECT_EQ(wheel.paid(), 0);
    EXPECT_EQ(Stock(play, type), before);
    EXPECT_FALSE(Shown(play, "Canvas/LuckyWheelPopup/Panel/RewardPopup"));
    EXPECT_FALSE(ButtonAt(play, "Canvas/LuckyWheelPopup/Panel/CloseButton").IsInteractable());

    // Drops the sounds of the taps and the opening, so the count below covers the rest of the spin
    // alone.
    play.services.effects.ClearRecord();
    // A second of the turn has already passed, so this limit leaves about a second to spare.
    ASSERT_TRUE(play.StepUntil([&] { return !wheel.spinning(); }, LuckyWheelClips::Seconds(c.stop)));
    const float rest = DiscRotation(play.world);
    EXPECT_EQ(WheelSectors::SectorUnderPointer(rest), c.sector) << rest;
    // The rotation is not wrapped to one turn: below -1440 means more than four full turns, and a
    // negative angle is clockwise.
    EXPECT_LT(rest, -360.0f * 4) << "clockwise, several turns";
    EXPECT_EQ(wheel.paid(), 1);
    EXPECT_EQ(Stock(play, type), AfterWin(type, before, count));
    if (type != LuckyWheelRewardType::coin) {
      EXPECT_EQ(play.save().GetInt(keys::Coins), coins) << "a booster prize pays no coins";
      const std::string button = type == LuckyWheelRewardType::hint      ? "HintButton"
                                 : type == LuckyWheelRewardType::undo    ? "UndoButton"
                                                                         : "ShuffleButton";
      // The label must follow the save at once, without the level being loaded again.
      EXPECT_EQ(play.world.Find("Canvas/Boosters/" + button + "/Count")->GetComponent<engine::Text>()->text(),
                std::to_string(Stock(play, type)));
    } else {
      EXPECT_EQ(play.save().GetInt(keys::HintCount), hints);
    }
    const auto& shots = play.services.effects.oneShots();
    // One payment plays the coin sound once, whatever the amount or kind.
    EXPECT_EQ(std::count(shots.begin(), shots.end(), sounds::coin.path), 1);

    // The prize shows what was paid, and the wheel keeps its pose.
    ASSERT_TRUE(Shown(play, "Canvas/LuckyWheelPopup/Panel/RewardPopup"));
    EXPECT_EQ(wheel.rewardPopupText->text(), std::to_string(count));
    EXPECT_EQ(wheel.rewardPopupImage->sprite(), IconFor(wheel, type));
    play.Seconds(1);
    // Exact equality is meant: nothing may move the disc once it has come to rest.
    EXPECT_EQ(DiscRotation(play.world), rest);
    EXPECT_TRUE(ButtonAt(play, "Canvas/LuckyWheelPopup/Panel/CloseButton").IsInteractable());
  }
}

TEST(LuckyWheelSpin, ASlotZeroOfThreeHintsPaysThreeUpToTheStockCapAndTheNextOpeningStartsAtRest) {
  struct Case {
    int stock;
    int after;
  };
  // Three hints are won each time: 3 becomes 6, 97 stops at 99 instead of 100, and 99 stays.
  for (const Case c : {Case{3, 6}, Case{97, 99}, Case{99, 99}}) {
    SCOPED_TRACE(c.stock);
    LevelScene play;
    LoadWithBoosters(play, c.stock);
    play.TapButton("Canvas/LuckyWheelButton");
    play.Seconds(0.5);
    LuckyWheel& wheel = WheelIn(play.world);
    // Set after the first opening, which lays out the slots. The spin takes its reward from the
    // slot's type and text, so these two lines fix the prize at three hints.
    wheel.slot_types[0] = LuckyWheelRewardType::hint;
    wheel.slot_texts[0]->SetText("3");
    const std::vector<std::string> layout = wheel.rewards();
    // SpinForAnAd opens the wheel itself, so it is closed first. The prize set above must also
    // survive that second opening.
    play.TapButton("Canvas/LuckyWheelPopup/Panel/CloseButton");
    ASSERT_TRUE(play.StepUntil([&] { return !Shown(play, kWheelPopup); }, 1));

    ScriptedPercent scripted(play.services.random);
    // 30 lies within 10 to 54, so the wheel stops on slot 0.
    scripted.script = {30};
    play.world.services().random = &scripted;
    ASSERT_TRUE(SpinForAnAd(play));
    ASSERT_TRUE(play.StepUntil([&] { return !wheel.spinning(); }, 5));
    EXPECT_EQ(play.save().GetInt(keys::HintCount), c.after);
    EXPECT_EQ(play.world.Find("Canvas/Boosters/HintButton/Count")->GetComponent<engine::Text>()->text(),
              std::to_string(c.after));
    EXPECT_EQ(WheelSectors::SectorUnderPointer(DiscRotation(play.world)), 0);

    // Claimed: the popup closes; opened again it shows the same slots, the
    // wheel at rest and no prize.
    play.TapButton("Canvas/LuckyWheelPopup/Panel/RewardPopup/Plate/ClaimButton");
    ASSERT_TRUE(play.StepUntil([&] { return !Shown(play, kWheelPopup); }, 1));
    play.TapButton("Canvas/LuckyWheelButton");
    play.Seconds(0.5);
    EXPECT_EQ(wheel.rewards(), layout);
    EXPECT_EQ(DiscRotation(play.world), 0.0f);
    EXPECT_FALSE(Shown(play, "Canvas/LuckyWheelPopup/Panel/RewardPopup"));
    // Neither the claim nor the new opening may add the prize a second time.
    EXPECT_EQ(play.save().GetInt(keys::HintCount), c.after) << "paid once";
  }
}

TEST(LuckyWheelSpin, CoinsWonShowInTheShopOpenedAfterwards) {
  LevelScene play;
  LoadWithBoosters(play);
  play.save().SetInt(keys::Coins, 40);
  ScriptedPercent scripted(play.services.random);
  // 3 is below 10 and so a jackpot; 10 is below 50 and so its 500 coins, which take the balance
  // from 40 to 540.
  scripted.script = {3, 10};
  play.world.services().random = &scripted;
  ASSERT_TRUE(SpinForAnAd(play));
  ASSERT_TRUE(play.StepUntil([&] { return !WheelIn(play.world).spinning(); }, 7));
  EXPECT_EQ(play.save().GetInt(keys::Coins), 540);
  play.TapButton("Canvas/LuckyWheelPopup/Panel/RewardPopup/Plate/ClaimButton");
  ASSERT_TRUE(play.StepUntil([&] { return !Shown(play, kWheelPopup); }, 1));
  play.TapButton("Canvas/TopBar/ShopButton");
  EXPECT_EQ(play.world.Find("Canvas/ShopPopup/Panel/CoinsText")->GetComponent<engine::Text>()->text(), "540");
}

TEST(LuckyWheelSpin, TheSpinButtonWaitsTwentySecondsAndAVideoClosedEarlySpinsNothing) {
  LevelScene play;
  LoadWithBoosters(play);
  LuckyWheel& wheel = WheelIn(play.world);
  ASSERT_TRUE(play.StepUntil([&] { return play.services.ads.IsReady(engine::AdFormat::Rewarded, AdUnits::rewarded); }, 3));
  play.TapButton("Canvas/LuckyWheelButton");
  play.Seconds(0.5);  // the panel has grown in
  play.TapButton(kSpinButton);
  // The lock counts from the press, not from the end of the video, so the waits below are measured
  // from here.
  const double pressedAt = play.world.time();
  engine::Button& spin = ButtonAt(play, kSpinButton);
  EXPECT_FALSE(spin.IsInteractable());
  ASSERT_TRUE(play.StepUntil([&] { return play.services.ads.IsShowingFullScreen(); }, 3));
  play.services.ads.CloseAd();
  // Long enough for a spin to have started if the closed video had wrongly earned one.
  play.Seconds(3);
  EXPECT_EQ(wheel.spins(), 0);
  EXPECT_EQ(DiscRotation(play.world), 0.0f);
  // Waits out what is left: if 4 s have gone since the press, 15.8 more. The checks then fall at
  // 19.8 s and 20.1 s, either side of the 20 s lock.
  play.Seconds(19.8 - (play.world.time() - pressedAt));
  EXPECT_FALSE(spin.IsInteractable());
  play.Seconds(0.3);
  EXPECT_TRUE(spin.IsInteractable());
}

TEST(LuckyWheelSpin, ASecondSpinAskedForWhileTheWheelTurnsIsNotStarted) {
  LevelScene play;
  LoadWithBoosters(play);
  ScriptedPercent scripted(play.services.random);
  // 20 takes the first spin to slot 0. 60 would mean slot 2, so a second spin would show both in
  // the script's length and in where the wheel rests.
  scripted.script = {20, 60};
  play.world.services().random = &scripted;
  ASSERT_TRUE(SpinForAnAd(play));
  LuckyWheel& wheel = WheelIn(play.world);
  const LuckyWheelRewardType type = wheel.actualRewardType;
  const int count = wheel.actualRewardCount;
  const int before = Stock(play, type);
  // Called directly because the spin button is still locked and would not let a tap through.
  wheel.StartRotation();
  EXPECT_EQ(scripted.script.size(), 1u) << "nothing drawn";
  EXPECT_EQ(wheel.spins(), 1);
  ASSERT_TRUE(play.StepUntil([&] { return !wheel.spinning(); }, 5));
  EXPECT_EQ(WheelSectors::SectorUnderPointer(DiscRotation(play.world)), 0);
  // The refused call must not replace the first spin's reward or pay one of its own.
  EXPECT_EQ(Stock(play, type), AfterWin(type, before, count));
  EXPECT_EQ(wheel.paid(), 1);
}

}  // namespace
}  // namespace tritile::testing
