#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/World.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/EventJournal.h"

namespace engine::testing {

// A world with one object, "Actor", that records the animation events it
// receives. Frame(dt) steps the world and returns the events of that frame
// joined by spaces ("" when none fired).
class AnimationFixture : public ::testing::Test {
 public:
  struct TimedEvent {
    float time;
    std::string name;
  };

 protected:
  static std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool looping,
                                             const std::vector<TimedEvent>& events = {}) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, looping);
    for (const auto& e : events) clip->AddEvent(e.time, e.name);
    return clip;
  }

  // Puts an animator for `controller` on `object` (default: the actor) and
  // makes the object's journal listen to all of the controller's events.
  Animator& AddAnimator(const std::shared_ptr<AnimatorController>& controller,
                        GameObject* object = nullptr) {
    GameObject& target = object ? *object : actor;
    auto* receiver = target.GetComponent<EventJournal>();
    if (!receiver) receiver = &target.AddComponent<EventJournal>(lines);
    receiver->ListenToAll(*controller);
    return target.AddComponent<Animator>(controller);
  }

  std::string Frame(float dt) {
    world.Step(dt);
    return Take();
  }
  std::vector<std::string> Frames(const std::vector<float>& dts) {
    std::vector<std::string> frames;
    for (float dt : dts) frames.push_back(Frame(dt));
    return frames;
  }
  std::string Take() {
    std::string joined;
    for (const auto& line : lines) joined += (joined.empty() ? "" : " ") + line;
    lines.clear();
    return joined;
  }

  World world{Services{}};
  std::vector<std::string> lines;
  GameObject& actor = world.CreateObject("Actor");
  EventJournal& journal = actor.AddComponent<EventJournal>(lines);
};

}  // namespace engine::testing
