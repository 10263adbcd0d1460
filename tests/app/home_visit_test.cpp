#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/bot/HomeVisitBot.h"
#include "app/driver/DriverSession.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "home/HomeStateControl.h"
#include "scenes/SceneKit.h"
#include "support/ErrorLineGuard.h"

namespace tritile {
namespace {

constexpr float kFrame = DriverSession::kFrameSeconds;

// The home scene as the game builds it, with the popup sequence put in
// whatever situation a case needs: its state and its screen mask are set
// by hand, so the bot's rules are tried whatever the sequence's own popups
// do.
class HomeVisitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Opened earlier today already: the once-a-day popups stay away, and
    // only what a case builds asks for presses.
    ASSERT_EQ(session.Execute("store set LastOpenDate str 06/01/2026"), R"({"ok":true})");
    ASSERT_EQ(session.Execute("scene load HomeScene"), R"({"scene":"HomeScene"})");
    engine::World& w = session.world();
    canvas = w.Find("Canvas");
    engine::GameObject* controller = w.Find(HomeVisitBot::kControllerPath);
    ASSERT_TRUE(canvas && controller);
    control = controller->GetComponent<HomeStateControl>();
    if (!control) control = &controller->AddComponent<HomeStateControl>();
    mask = w.Find(HomeVisitBot::kScreenMaskPath);
    if (!mask) {
      SceneKit kit(w);
      mask = &kit.Object("HomeSceneAnimScreenMask", *canvas, {0, 0},
                         {engine::World::kCanvasWidth, engine::World::kCanvasHeight});
      kit.Image("Shade", *mask, "ui/backdrop", {0, 0}, {engine::World::kCanvasWidth, engine::World::kCanvasHeight},
                true);
    }
  }

  // Puts the sequence in `state` with the mask up or down.
  void Situation(HomeState state, bool maskUp) {
    control->homeState = state;
    control->homeStateEndTrigger = false;
    mask->SetActive(maskUp);
  }

  HomeVisitBot::Result Visit(const std::function<void(double)>& atEachFrame, double maxSeconds) {
    engine::World& w = session.world();
    const double start = w.time();
    return HomeVisitBot::Play(w, kFrame, [&] { atEachFrame(w.time() - start); }, HomeVisitBot::kStuckSeconds,
                              maxSeconds);
  }

  // A button of the sequence's own kind, on the mask as a popup of the
  // sequence lies over it.
  engine::Button& FlowButton(const std::string& name, engine::Vec2 at, std::function<void()> onClick,
                             engine::GameObject* parent = nullptr) {
    SceneKit kit(session.world());
    engine::Button& button =
        kit.Button(name, parent ? *parent : *mask, "ui/button", "OK", at, {200, 100}, std::move(onClick));
    button.gameObject().SetTag(HomeVisitBot::kFlowButtonTag);
    return button;
  }

  DriverSession session{DriverSession::Options{}};
  ::tests::ErrorLineGuard errors{session.headless().log};
  engine::GameObject* canvas = nullptr;
  HomeStateControl* control = nullptr;
  engine::GameObject* mask = nullptr;
};

TEST_F(HomeVisitTest, AVisitIsStuckOnlyAfterAMinuteOfMaskOverARunningSequence) {
  struct Case {
    const char* what;
    HomeState state;
    bool maskUp;
    // Something that happens during the visit, at a game time.
    std::function<void(HomeStateControl&, engine::GameObject& mask, double t)> during;
    const char* outcome;
    const char* endState;
    double fromSeconds, toSeconds;
  };
  const auto nothing = [](HomeStateControl&, engine::GameObject&, double) {};
  const std::vector<Case> cases = {
      {"the mask stays up over an unlock popup that never reports", HomeState::bgUnlock, true, nothing, "stuck",
       "bgUnlock", 60, 60.1},
      {"the mask drops for a second at 40 s: the minute starts again", HomeState::goldUnlock, true,
       [](HomeStateControl&, engine::GameObject& m, double t) { m.SetActive(!(t >= 40 && t < 41)); }, "stuck",
       "goldUnlock", 101, 101.1},
      // Not stuck (the page is usable, or nothing runs) and not over
      // either: the visit is given up at its longest, as an error.
      {"a running sequence without its mask", HomeState::themeUnlock, false, nothing, "error", "themeUnlock", 150,
       150.1},
      {"the mask up over no sequence", HomeState::origin, true, nothing, "error", "origin", 150, 150.1},
      {"the sequence ends at 30 s", HomeState::themeProgress, true,
       [](HomeStateControl& c, engine::GameObject& m, double t) {
         if (t >= 30) {
           c.homeState = HomeState::origin;
           m.SetActive(false);
         }
       },
       "done", "origin", 31.5, 31.6},
      {"the jigsaw step rests with its mask down", HomeState::bgJigsaw, false, nothing, "done", "bgJigsaw", 1.5,
       1.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Situation(c.state, c.maskUp);
    const HomeVisitBot::Result r = Visit([&](double t) { c.during(*control, *mask, t); }, 150);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.state, c.endState);
    EXPECT_GE(r.seconds, c.fromSeconds);
    EXPECT_LE(r.seconds, c.toSeconds);
    EXPECT_EQ(r.presses, 0);
    EXPECT_EQ(r.error.empty(), r.outcome != "error") << r.error;
  }
}

TEST_F(HomeVisitTest, AHomeSceneWithoutTheSequenceIsOverAtOnce) {
  session.world().Destroy(mask);
  session.world().Destroy(control);
  session.Execute("frames 1");
  const HomeVisitBot::Result r = Visit([](double) {}, 150);
  EXPECT_EQ(r.outcome, "done");
  EXPECT_EQ(r.state, "origin");
  EXPECT_LT(r.seconds, 2);
}

TEST_F(HomeVisitTest, TheBotPressesTheFlowButtonsAFingerReachesUntilTheSequenceEnds) {
  Situation(HomeState::goldUnlock, true);
  int untaggedPresses = 0, lockedPresses = 0, idlePresses = 0, claimPresses = 0;
  // Beside the flow buttons: one of another kind, one that takes no press.
  SceneKit kit(session.world());
  kit.Button("Elsewhere", *mask, "ui/button", "No", {0, 600}, {200, 100}, [&] { ++untaggedPresses; });
  FlowButton("Locked", {0, 450}, [&] { ++lockedPresses; }).SetInteractable(false);
  // The first flow button leads nowhere (an ad that does not come); the
  // second ends the step, as a claim does.
  engine::Button& claimTwice = FlowButton("ClaimTwice", {0, 0}, [&] { ++idlePresses; });
  engine::Button& claim = FlowButton("Claim", {0, -200}, [&] { ++claimPresses; });
  claim.AddListener([&] {
    control->homeState = HomeState::origin;
    mask->SetActive(false);
    claimTwice.gameObject().SetActive(false);
    claim.gameObject().SetActive(false);
  });
  ASSERT_EQ(HomeVisitBot::PressableFlowButtons(session.world()).size(), 2u);

  const HomeVisitBot::Result r = Visit([](double) {}, 150);
  EXPECT_EQ(r.outcome, "done");
  EXPECT_EQ(r.state, "origin");
  EXPECT_EQ(r.presses, 2);
  EXPECT_EQ(idlePresses, 1);
  EXPECT_EQ(claimPresses, 1);
  EXPECT_EQ(untaggedPresses, 0);
  EXPECT_EQ(lockedPresses, 0);
}

TEST_F(HomeVisitTest, ACoveredFlowButtonIsNotPressable) {
  Situation(HomeState::origin, false);
  FlowButton("Hidden", {0, 0}, [] {}, canvas);
  ASSERT_EQ(HomeVisitBot::PressableFlowButtons(session.world()).size(), 1u);
  // An image drawn over the button takes the press a finger would make.
  SceneKit kit(session.world());
  kit.Image("Cover", *canvas, "ui/backdrop", {0, 0}, {400, 400}, true);
  EXPECT_TRUE(HomeVisitBot::PressableFlowButtons(session.world()).empty());
}

TEST_F(HomeVisitTest, AfterTheVisitTheStartButtonLeadsToTheNextLevel) {
  session.Execute("store set HighestLevel int 7");
  Situation(HomeState::origin, false);
  EXPECT_EQ(Visit([](double) {}, 150).outcome, "done");
  EXPECT_TRUE(HomeVisitBot::StartNextLevel(session.world(), kFrame, {}));
  EXPECT_EQ(session.world().activeSceneName(), "GameScene");
  EXPECT_EQ(session.Execute("store get CurrentLevel"), R"({"key":"CurrentLevel","kind":"int","value":7})");
}

}  // namespace
}  // namespace tritile
