#include "app/bot/HomeVisitBot.h"

#include "app/bot/HomeStuckWatch.h"
#include "engine/input/PointerInput.h"
#include "engine/services/AdService.h"
#include "engine/ui/Button.h"
#include "home/HomeStateControl.h"

namespace tritile {

namespace {

// A player does not tap sixty times a second: between two presses the
// popup gets time to play its closing and the next one to open.
constexpr double kPressInterval = 0.5;
// The sequence counts as finished only after it has been at rest, with
// nothing to press, this long: the daily gift opens half a second after the
// last popup has gone.
constexpr double kSettleSeconds = 1.5;

const HomeStateControl* ControlOf(const engine::World& world) {
  const engine::GameObject* controller = world.Find(HomeVisitBot::kControllerPath);
  return controller ? controller->GetComponent<HomeStateControl>() : nullptr;
}

HomeState CurrentState(const engine::World& world) {
  const HomeStateControl* control = ControlOf(world);
  return control ? control->homeState : HomeState::origin;
}

bool Pressable(const engine::World& world, const engine::GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  const auto* button = object.GetComponent<engine::Button>();
  if (!button || !button->IsInteractable()) return false;
  const engine::PointerHit hit = engine::PointerInput::Raycast(world, engine::PointerInput::CanvasPointOf(object));
  return hit.outcome == engine::PointerHit::Outcome::Delivered && hit.receiver.get() == &object;
}

}  // namespace

bool HomeVisitBot::MaskUp(const engine::World& world) {
  const engine::GameObject* mask = world.Find(kScreenMaskPath);
  return mask && mask->activeInHierarchy();
}

bool HomeVisitBot::SequenceRunning(const engine::World& world) {
  return CurrentState(world) != HomeState::origin;
}

bool HomeVisitBot::SequenceOver(const engine::World& world) {
  const HomeState state = CurrentState(world);
  // The jigsaw step's end hides the mask and leaves its state as it is:
  // that is where such a visit rests.
  return (state == HomeState::origin || state == HomeState::bgJigsaw) && !MaskUp(world);
}

std::vector<engine::GameObject*> HomeVisitBot::PressableFlowButtons(const engine::World& world) {
  std::vector<engine::GameObject*> pressable;
  for (engine::GameObject* object : world.FindAll(kFlowButtonTag)) {
    if (object->CompareTag(kFlowButtonTag) && Pressable(world, *object)) pressable.push_back(object);
  }
  return pressable;
}

HomeVisitBot::Result HomeVisitBot::Play(engine::World& world, float frameSeconds,
                                        const std::function<void()>& beforeStep, double stuckSeconds,
                                        double maxSeconds) {
  Result result;
  auto& input = world.System<engine::PointerInput>(engine::FramePhase::Input);
  HomeStuckWatch watch(stuckSeconds);
  const double start = world.time();
  double lastPress = start - kPressInterval;
  double quietSince = -1;
  while (true) {
    const double now = world.time();
    result.state = HomeStateName(CurrentState(world));
    if (world.activeSceneName() != "HomeScene") {
      result.outcome = "error";
      result.error = "the home scene closed during the visit";
      break;
    }
    watch.Look(SequenceRunning(world), MaskUp(world), now);
    if (watch.stuck()) {
      result.outcome = "stuck";
      break;
    }
    if (now - start >= maxSeconds) {
      result.outcome = "error";
      result.error = "the home visit did not end within " + std::to_string(static_cast<int>(maxSeconds)) + " s";
      break;
    }
    // A full-screen ad takes every press; its end comes by itself.
    const engine::AdService* ads = world.services().ads;
    if (!(ads && ads->IsShowingFullScreen())) {
      // The buttons are looked for only when they are needed: to tell a
      // sequence at rest, or for the next press.
      const bool over = SequenceOver(world);
      const bool mayPress = now - lastPress >= kPressInterval;
      const std::vector<engine::GameObject*> buttons =
          over || mayPress ? PressableFlowButtons(world) : std::vector<engine::GameObject*>{};
      if (over && buttons.empty()) {
        if (quietSince < 0) quietSince = now;
        if (now - quietSince >= kSettleSeconds) {
          result.outcome = "done";
          break;
        }
      } else {
        quietSince = -1;
      }
      if (mayPress && !buttons.empty()) {
        // When several show (a plain claim beside one that wants an ad),
        // the next press tries the next one, so a button that leads
        // nowhere cannot hold the visit.
        engine::GameObject* button = buttons[static_cast<std::size_t>(result.presses) % buttons.size()];
        input.Press(engine::PointerInput::CanvasPointOf(*button));
        ++result.presses;
        lastPress = now;
      }
    }
    if (beforeStep) beforeStep();
    world.Step(frameSeconds);
  }
  result.seconds = world.time() - start;
  return result;
}

bool HomeVisitBot::StartNextLevel(engine::World& world, float frameSeconds, const std::function<void()>& beforeStep,
                                  double maxSeconds) {
  constexpr double kTapAgainAfter = 1;
  auto& input = world.System<engine::PointerInput>(engine::FramePhase::Input);
  const double start = world.time();
  double lastTap = start - kTapAgainAfter;
  while (world.activeSceneName() == "HomeScene" && world.time() - start < maxSeconds) {
    if (world.time() - lastTap >= kTapAgainAfter) {
      if (const engine::GameObject* button = world.Find(kStartButtonPath)) {
        input.Press(engine::PointerInput::CanvasPointOf(*button));
      }
      lastTap = world.time();
    }
    if (beforeStep) beforeStep();
    world.Step(frameSeconds);
  }
  return world.activeSceneName() == "GameScene";
}

}  // namespace tritile
