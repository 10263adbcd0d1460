#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ads/AdmobCrossSceneManager.h"
#include "ads/ZentuvaADs.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "home/HomeManager.h"
#include "home/HomeRun.h"
#include "home/HomeStateControl.h"
#include "home/unlock/ChallengeTabUnlockAnim.h"
#include "home/unlock/HomeAfterGameWinPopupsAnim.h"
#include "home/unlock/UnlockPopupManager.h"
#include "level/GoldBrickRun.h"
#include "platform/headless/HeadlessServices.h"
#include "scenes/GameSetup.h"
#include "support/ErrorLineGuard.h"

namespace tritile {
namespace {

// The navigator's challenge tab as the hub draws it: a spotlight (hidden)
// and the locked look.
struct ChallengeTabStandIn {
  engine::GameObject* spotlight;
  engine::GameObject* locked;
  explicit ChallengeTabStandIn(engine::World& world) {
    engine::GameObject& tab = world.CreateObject("ChallengeTab");
    spotlight = &world.CreateObject("Spotlight", &tab);
    spotlight->SetActive(false);
    locked = &world.CreateObject("Locked", &tab);
  }
};

// A visit home after a win, watched frame by frame: the states the
// sequence goes through, and the flow's buttons pressed as a player would.
class HomeFlowTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  platform::HeadlessServices services{7};
  ::tests::ErrorLineGuard errors{services.log};
  engine::World world{services.services()};
  std::vector<std::string> states;
  // Seconds spent in each state, in the order of `states`.
  std::vector<float> seconds;
  std::set<std::string> shown;

  void SetUp() override { SetUpGame(world); }
  SaveStore& save() { return *world.Get<SaveStore>(); }
  HomeStateControl& control() { return *Controller().GetComponent<HomeStateControl>(); }
  UnlockPopupManager& popups() { return *Controller().GetComponent<UnlockPopupManager>(); }
  AdmobCrossSceneManager& cross() { return *Controller().GetComponent<AdmobCrossSceneManager>(); }
  engine::GameObject& Controller() { return *world.Find("Canvas/HomeController"); }
  engine::GameObject* Shown(const char* path) {
    engine::GameObject* object = world.Find(path);
    return object && object->activeInHierarchy() ? object : nullptr;
  }

  // The win of `level` that raised the highest level, then the way home.
  void WinAndGoHome(int level, int currentLevel = -1) {
    save().SetInt(keys::HighestEnteredLevel, level);
    save().SetInt(keys::HighestLevel, level + 1);
    save().SetInt(keys::CurrentLevel, currentLevel < 0 ? level + 1 : currentLevel);
    world.Get<HomeRun>()->showHomeProgressPopup = true;
    world.LoadScene("HomeScene");
    // The frame in which the scene comes in; its components start in the next.
    Frame();
  }

  void Frame() {
    services.clock.Advance(kFrame);
    world.Step(kFrame);
  }

  std::string StateName() { return HomeStateName(control().homeState); }

  // Plays on until the sequence is over (or `limit` seconds), pressing
  // every shown flow button except the ones named in `avoid`.
  void Run(float limit = 20, std::set<std::string> avoid = {"ClaimX2Button"}) {
    for (float t = 0; t < limit; t += kFrame) {
      Frame();
      Record();
      for (const char* popup : {"Canvas/HomeProgressPopup", "Canvas/UnlockThemePopup", "Canvas/UnlockBgPopup",
                                "Canvas/UnlockCoinPopup"}) {
        if (Shown(popup)) shown.insert(popup);
      }
      for (engine::GameObject* object : world.FindAll("HomeFlowButton")) {
        if (!object->activeInHierarchy() || avoid.count(object->name())) continue;
        if (auto* button = object->GetComponent<engine::Button>(); button && button->IsInteractable()) {
          button->Click();
        }
      }
      if (!control().SequenceRunning() && !control().MaskShown() && t > 1) return;
    }
  }

  void Record() {
    const std::string now = StateName();
    if (states.empty() || states.back() != now) {
      states.push_back(now);
      seconds.push_back(0);
    }
    seconds.back() += kFrame;
  }
};

TEST_F(HomeFlowTest, EachKindOfMilestoneRunsItsOwnStates) {
  struct Case {
    const char* what;
    int level;
    std::vector<std::string> states;
    std::set<std::string> popups;
  };
  const Case cases[] = {
      {"milestone 1's last level", 10,
       {"themeProgress", "themeUnlock", "challengeUnlock", "goldBrickGain", "origin"},
       {"Canvas/HomeProgressPopup", "Canvas/UnlockThemePopup"}},
      {"a middle level of a gold milestone", 15,
       {"goldProgress", "goldBrickGain", "origin"}, {"Canvas/HomeProgressPopup"}},
      {"a gold milestone's last level", 20,
       {"goldProgress", "goldUnlock", "goldBrickGain", "origin"},
       {"Canvas/HomeProgressPopup", "Canvas/UnlockCoinPopup"}},
      {"a scene milestone's last level", 30, {"bgUnlock", "goldBrickGain", "origin"}, {"Canvas/UnlockBgPopup"}},
      // The jigsaw step hands over to the progress popup in the same frame.
      {"local level 7 of a 20-level scene milestone", 87,
       {"bgProgress", "goldBrickGain", "origin"}, {"Canvas/HomeProgressPopup"}},
      // The curtain piece's level: the jigsaw's step, with the page left free.
      {"local level 8 of a 20-level scene milestone", 88, {"bgJigsaw"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    states.clear();
    seconds.clear();
    shown.clear();
    WinAndGoHome(c.level);
    Run();
    EXPECT_EQ(states, c.states);
    EXPECT_EQ(shown, c.popups);
    EXPECT_FALSE(control().MaskShown());
    EXPECT_FALSE(control().SequenceRunning());
  }
}

TEST_F(HomeFlowTest, TheFirstNewThemeUnlocksTheChallengeAndItsPictureComesNext) {
  WinAndGoHome(10);
  Frame();
  EXPECT_EQ(popups().milestoneLocalLevelId(), 10);
  EXPECT_EQ(world.Find("Canvas/HomeProgressPopup/Panel/BarText")->GetComponent<engine::Text>()->text(), "10/10");
  auto& anim = *world.Find("Canvas/HomeProgressPopup")->GetComponent<HomeAfterGameWinPopupsAnim>();
  EXPECT_TRUE(anim.flyToMilestone);
  EXPECT_FALSE(anim.flyToStart);
  Run();
  EXPECT_EQ(save().GetString(keys::ChallengeUnlocked), "yes");
  EXPECT_EQ(save().GetInt(keys::ThemeStatus(4)), 2);
  EXPECT_EQ(save().GetInt(keys::NextLevelThemeID), 4);
  EXPECT_EQ(save().GetInt(keys::AlbumNewTagThemeID), 4);
}

// With the challenge open, a theme's popup is followed by the gold bricks
// after 0.7 s; the bricks then show and fly for 1.6 s.
TEST_F(HomeFlowTest, ALaterThemeGoesStraightToTheGoldBricksAfterItsPopup) {
  struct Case {
    int level;
    const char* challengeUnlocked;
    std::vector<std::string> states;
    float brickSeconds;
  };
  const Case cases[] = {
      {60, "yes", {"themeProgress", "themeUnlock", "goldBrickGain", "origin"}, 0.7f + 1.6f},
      {10, "no", {"themeProgress", "themeUnlock", "challengeUnlock", "goldBrickGain", "origin"}, 1.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    states.clear();
    seconds.clear();
    save().SetString(keys::ChallengeUnlocked, c.challengeUnlocked);
    save().SetInt(keys::GoldBrickStageCount, 5);
    world.Get<GoldBrickRun>()->goldBrickLevelGain = 3;
    WinAndGoHome(c.level);
    Run();
    ASSERT_EQ(states, c.states);
    EXPECT_NEAR(seconds[states.size() - 2], c.brickSeconds, 0.05f);
    EXPECT_EQ(save().GetInt(keys::GoldBrickStageCount), 8);
  }
}

TEST_F(HomeFlowTest, ReplayingAnOldLevelOrComingFromAMenuShowsNothing) {
  WinAndGoHome(10, 5);
  Run(3);
  EXPECT_EQ(states, std::vector<std::string>{"origin"});
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(save().GetInt(keys::ThemeStatus(4)), 0);

  states.clear();
  save().SetInt(keys::CurrentLevel, 11);
  world.Get<HomeRun>()->showHomeProgressPopup = false;
  world.LoadScene("HomeScene");
  Run(3);
  EXPECT_EQ(states, std::vector<std::string>{"origin"});
  EXPECT_TRUE(shown.empty());
}

TEST_F(HomeFlowTest, AMiddleGoldLevelShowsItsCoinsAndSendsTheCatToPlayOn) {
  WinAndGoHome(15);
  Frame();
  EXPECT_EQ(world.Find("Canvas/HomeProgressPopup/Panel/CoinText")->GetComponent<engine::Text>()->text(), "x50");
  EXPECT_TRUE(Shown("Canvas/HomeProgressPopup/Panel/CoinIcon"));
  EXPECT_FALSE(Shown("Canvas/HomeProgressPopup/Panel/ThemeIcon"));
  auto& anim = *world.Find("Canvas/HomeProgressPopup")->GetComponent<HomeAfterGameWinPopupsAnim>();
  EXPECT_TRUE(anim.flyToStart);
  EXPECT_FALSE(anim.flyToMilestone);

  // The cat leaves the popup and lands on the start button.
  engine::GameObject& cat = *world.Find("Canvas/HomeProgressPopup/FlyingCat");
  float t = 0;
  for (; t < 5 && !cat.activeInHierarchy(); t += kFrame) Frame();
  ASSERT_TRUE(cat.activeInHierarchy()) << "the cat flies";
  EXPECT_FALSE(Shown("Canvas/HomeProgressPopup/Panel")) << "the panel goes when the cat sets off";
  for (; t < 5 && cat.activeInHierarchy(); t += kFrame) Frame();
  EXPECT_TRUE(anim.runDownToStartBtnAnim);
  const engine::Vec2 landed = cat.position();
  const engine::Vec2 start = world.Find("Canvas/StartButton")->position();
  EXPECT_NEAR(landed.x, start.x, 0.01f);
  EXPECT_NEAR(landed.y, start.y, 0.01f);
  EXPECT_FALSE(Shown("Canvas/HomeProgressPopup"));
}

// Milestone 9 runs from level 81 to 100: the cats of 87 and 95 sit at 7 and
// 15 steps of 31 units; winning 87 flips the first once the bar reaches it.
TEST_F(HomeFlowTest, CatMarkersOfTheMilestoneStandAtTheirLevels) {
  WinAndGoHome(87);
  Frame();
  engine::GameObject& row = *world.Find("Canvas/HomeProgressPopup/Panel/CatIndicators");
  ASSERT_EQ(row.childCount(), 2);
  EXPECT_FLOAT_EQ(row.GetChild(0)->localPosition().x, 31.0f * 7 - 435);
  EXPECT_FLOAT_EQ(row.GetChild(1)->localPosition().x, 31.0f * 15 - 435);
  EXPECT_FLOAT_EQ(row.GetChild(0)->localPosition().y, -39.0f);
  EXPECT_FALSE(row.GetChild(0)->GetChild(4)->activeSelf()) << "flips only when the bar reaches it";
  // The bar waits for the popup to open (0.3 s), then fills a level a
  // second from 6 to 7; the marker flips half way.
  for (int i = 0; i < 42; ++i) Frame();
  EXPECT_NEAR(popups().progressPopupSliderCurrentValue, 6.4f, 0.03f);
  EXPECT_FALSE(row.GetChild(0)->GetChild(4)->activeSelf());
  for (int i = 0; i < 48; ++i) Frame();
  EXPECT_FLOAT_EQ(popups().progressPopupSliderCurrentValue, 7.0f) << "the bar stops at the level won";
  EXPECT_TRUE(row.GetChild(0)->GetChild(4)->activeSelf());
  EXPECT_FALSE(row.GetChild(1)->GetChild(4)->activeSelf());
  EXPECT_FALSE(row.GetChild(1)->GetChild(5)->activeSelf());
}

// Both claim buttons lead to one payment: the plain claim, or the video's
// reward a frame after its button, whichever comes first.
TEST_F(HomeFlowTest, TheCoinGiftPaysOnce) {
  struct Case {
    const char* what;
    bool claimFirst;
    int gained;
  };
  for (const Case c : {Case{"claim, then a video's reward", true, 50}, Case{"the video, then claim", false, 100}}) {
    SCOPED_TRACE(c.what);
    save().SetInt(keys::Coins, 100);
    WinAndGoHome(20);
    while (!Shown("Canvas/UnlockCoinPopup")) Frame();
    auto* claim = world.Find("Canvas/UnlockCoinPopup/Panel/ClaimButton")->GetComponent<engine::Button>();
    auto* claimX2 = world.Find("Canvas/UnlockCoinPopup/Panel/ClaimX2Button")->GetComponent<engine::Button>();
    ZentuvaADs& ads = *ZentuvaADs::Instance(world);
    services.analytics.ClearRecord();
    if (c.claimFirst) {
      claim->Click();
      Frame();
    }
    claimX2->Click();
    ads.rewardType = RewardType::rv_unlock_coin;
    ads.rewardFlag = true;
    Frame();
    claim->Click();
    Frame();
    EXPECT_EQ(save().GetInt(keys::Coins), 100 + c.gained);
    EXPECT_EQ(Controller().GetComponent<HomeManager>()->coinText->text(), std::to_string(100 + c.gained));
    Run();
    EXPECT_EQ(save().GetInt(keys::Coins), 100 + c.gained);
    EXPECT_FALSE(control().MaskShown());
    int coinLogs = 0;
    for (const auto& record : services.analytics.records()) {
      if (record.eventName != "g_coin_get") continue;
      ++coinLogs;
      EXPECT_NE(record.jsonData.find("\"g_get_source\":\"unlock_coin_popup\""), std::string::npos) << record.jsonData;
      EXPECT_NE(record.jsonData.find("\"g_get_count\":" + std::to_string(c.gained)), std::string::npos)
          << record.jsonData;
    }
    EXPECT_EQ(coinLogs, 1);
    using Call = platform::RecordingAnalyticsBridge::Call;
    const std::vector<std::string> attribution = services.analytics.EventNames(Call::SendAttributionEvent);
    EXPECT_EQ(std::count(attribution.begin(), attribution.end(), "af_rv_unlock_coin"), 1);
  }
}

// The first new theme puts a spotlight on the locked challenge tab, then
// takes the lock off; the step ends once the lock is gone.
TEST_F(HomeFlowTest, TheChallengeTabComesOutOfItsSpotlightUnlocked) {
  WinAndGoHome(10);
  ChallengeTabStandIn tab(world);
  auto& unlock = *Controller().GetComponent<ChallengeTabUnlockAnim>();
  unlock.spotlight = tab.spotlight;
  unlock.lockedLook = tab.locked;
  bool spotlightSeen = false;
  std::size_t soundsBefore = 0;
  Frame();
  Record();
  ASSERT_EQ(StateName(), "themeProgress");
  for (float t = 0; t < 20 && StateName() != "origin"; t += kFrame) {
    // The light comes on in the frame that enters the step.
    if (StateName() == "themeUnlock") soundsBefore = services.effects.oneShots().size();
    if (StateName() == "challengeUnlock") {
      spotlightSeen = spotlightSeen || tab.spotlight->activeSelf();
    }
    Frame();
    Record();
    for (engine::GameObject* object : world.FindAll("HomeFlowButton")) {
      if (object->activeInHierarchy()) object->GetComponent<engine::Button>()->Click();
    }
  }
  EXPECT_TRUE(spotlightSeen);
  EXPECT_FALSE(tab.spotlight->activeSelf());
  EXPECT_FALSE(tab.locked->activeSelf());
  const auto at = std::find(states.begin(), states.end(), "challengeUnlock");
  ASSERT_NE(at, states.end());
  EXPECT_NEAR(seconds[static_cast<size_t>(at - states.begin())],
              ChallengeTabUnlockAnim::kSpotlightSeconds + ChallengeTabUnlockAnim::kUnlockSeconds, 0.05f);
  const std::vector<std::string>& sounds = services.effects.oneShots();
  std::vector<std::string> during(sounds.begin() + static_cast<std::ptrdiff_t>(soundsBefore), sounds.end());
  const auto spot = std::find(during.begin(), during.end(), "Sfx/spotlight");
  ASSERT_NE(spot, during.end());
  EXPECT_NE(std::find(spot, during.end(), "Sfx/reached_goal"), during.end()) << "the lock comes off after the light";
}

// Whatever popup a scene lacks, its step ends and the mask comes down.
TEST_F(HomeFlowTest, TheMaskNeverStaysUpWhenAPopupIsMissing) {
  for (const int level : {10, 15, 20, 30, 87}) {
    SCOPED_TRACE(level);
    WinAndGoHome(level);
    UnlockPopupManager& p = popups();
    p.progressPopupAnim = {};
    p.unlockThemePopup = {};
    p.unlockBgPopup = {};
    p.unlockGoldPopup = {};
    control().goldBrickSlider = {};
    control().challengeTabUnlock = {};
    states.clear();
    Run(5, {"OkButton", "ClaimButton", "ClaimX2Button"});
    EXPECT_EQ(states.back(), "origin");
    EXPECT_FALSE(control().MaskShown());
  }
}

}  // namespace
}  // namespace tritile
