// The close of a popup that ends with an animation, on a bare popup: the
// close button starts the closing clip, the clip's end hides the popup,
// and the popup goes even when that end never comes.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "foundation/ClockNow.h"
#include "foundation/FirstStartValues.h"
#include "foundation/SaveStore.h"
#include "platform/headless/HeadlessServices.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"
#include "scenes/GameSetup.h"
#include "presentation/popups/PopupClips.h"
#include "presentation/popups/PopupEndAnim.h"

namespace tritile::testing {
namespace {

using engine::GameObject;

constexpr float kFrame = 1.0f / 60;
constexpr float kCloseClip = 0.25f;

// Opens, rests, and closes when "CloseButtonClicked" is set; the close
// clip ends with `endEvent` (none when empty).
std::shared_ptr<const engine::AnimatorController> Clips(const std::string& endEvent) {
  auto c = std::make_shared<engine::AnimatorController>("Popup");
  c->AddBool("CloseButtonClicked");
  c->AddState("Shown", std::make_shared<engine::AnimationClip>("Shown", 1.0f, true));
  auto close = std::make_shared<engine::AnimationClip>("Close", kCloseClip);
  if (!endEvent.empty()) close->AddEvent(kCloseClip, endEvent);
  c->AddState("Close", close);
  c->AddAnyStateTransition("Close").WhenBool("CloseButtonClicked", true);
  return c;
}

struct Popup {
  platform::HeadlessServices services{7};
  engine::World world{services.services()};
  GameObject* popup = nullptr;
  GameObject* panel = nullptr;
  PopupEndAnim* end = nullptr;

  // The animator and the close behaviour sit on the panel, inside the popup.
  explicit Popup(const std::string& endEvent, bool withAnimator = true) {
    SetUpGame(world);
    FirstStartValues::WriteMissing(*world.Get<SaveStore>(), ClockNow::Read(services.clock));
    engine::World::BuildScope scope(world);
    world.CreateObject("SoundManager").AddComponent<SoundManager>();
    popup = &world.CreateObject("Popup");
    panel = &world.CreateObject("Panel", popup);
    end = &panel->AddComponent<PopupEndAnim>();
    if (withAnimator) end->animator = panel->AddComponent<engine::Animator>(Clips(endEvent));
  }
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.Step(kFrame);
  }
};

TEST(PopupEndAnim, TheCloseButtonPlaysTheClipWhoseEndHidesTheWholePopup) {
  Popup p("PopupEndAnimEvent");
  p.Seconds(0.1f);
  p.panel->SendMessage("CloseButtonClicked");
  EXPECT_TRUE(p.end->animator->GetBool("CloseButtonClicked"));
  EXPECT_EQ(p.services.effects.oneShots(), std::vector<std::string>{std::string(sounds::button.path)});
  p.Seconds(kCloseClip - 0.05f);
  EXPECT_TRUE(p.popup->activeSelf()) << "while the clip plays";
  p.Seconds(0.1f);
  EXPECT_FALSE(p.popup->activeSelf());

  // Shown again, it opens afresh and closes again.
  p.popup->SetActive(true);
  EXPECT_FALSE(p.end->animator->GetBool("CloseButtonClicked"));
  EXPECT_FALSE(p.end->closing());
  p.end->CloseButtonClicked();
  p.Seconds(kCloseClip + 0.05f);
  EXPECT_FALSE(p.popup->activeSelf());
}

// A popup whose end never comes would keep its modal backdrop over the
// board: it goes a little after the clip's length all the same, once.
TEST(PopupEndAnim, APopupWhoseEndNeverComesGoesAfterTheFallback) {
  for (const bool withAnimator : {true, false}) {
    SCOPED_TRACE(withAnimator ? "a clip without its end event" : "no animator");
    Popup p("", withAnimator);
    p.end->CloseButtonClicked();
    p.end->CloseButtonClicked();  // a second press closes nothing more
    p.Seconds(PopupClips::kCloseFallbackSeconds - 0.05f);
    EXPECT_TRUE(p.popup->activeSelf());
    p.Seconds(0.1f);
    EXPECT_FALSE(p.popup->activeSelf());
    EXPECT_EQ(p.services.effects.oneShots().size(), 2u) << "each press sounds";

    // Shown again before a stale fallback could fire: it stays.
    p.popup->SetActive(true);
    p.Seconds(1);
    EXPECT_TRUE(p.popup->activeSelf());
  }
}

// The options a popup may differ in: whether its close sounds, and whether
// an end event that no close asked for (a clip ending the popup by itself)
// hides it.
TEST(PopupEndAnim, TheOptionsChangeTheSoundAndTheEndWithoutAClose) {
  struct Case {
    const char* what;
    PopupEndAnim::Options options;
    bool goneAfterAStrayEnd;
    std::size_t soundsOfAClose;
  };
  const Case cases[] = {
      {"the common popup", {}, true, 1},
      {"silent, closed only by its close", {false, false}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Popup p("PopupEndAnimEvent");
    p.end->options = c.options;
    p.panel->SendMessage("PopupEndAnimEvent");
    EXPECT_EQ(!p.popup->activeSelf(), c.goneAfterAStrayEnd);
    p.popup->SetActive(true);
    p.end->CloseButtonClicked();
    EXPECT_EQ(p.services.effects.oneShots().size(), c.soundsOfAClose);
    p.Seconds(kCloseClip + 0.05f);
    EXPECT_FALSE(p.popup->activeSelf()) << "a close ends it either way";
  }
}

TEST(PopupEndAnim, TheUnlockEndHidesOnlyTheObjectCarryingIt) {
  Popup p("UnlockPopupEndAnimEvent");
  p.end->CloseButtonClicked();
  p.Seconds(kCloseClip + 0.05f);
  EXPECT_FALSE(p.panel->activeSelf());
  EXPECT_TRUE(p.popup->activeSelf());
}

}  // namespace
}  // namespace tritile::testing
