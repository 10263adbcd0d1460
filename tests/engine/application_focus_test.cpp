// Focus changes reach the components that listen, inside the frame loop:
// before the next frame's updates, once per real change, never a
// component that is gone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ApplicationFocus.h"
#include "engine/TestComponents.h"
#include "engine/World.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Recorder;

TEST(ApplicationFocus, AChangeIsHeardBeforeTheNextUpdatesOnceAndNotByADestroyedListener) {
  // Before the world: the recorders write to it on their way out.
  std::vector<std::string> journal;
  World world{Services{}};
  GameObject& first = world.CreateObject("First");
  GameObject& second = world.CreateObject("Second");
  Recorder& a = first.AddComponent<Recorder>(journal, "a");
  Recorder& b = second.AddComponent<Recorder>(journal, "b");
  ApplicationFocus& focus = ApplicationFocus::Of(world);
  focus.Listen(a, [&](bool has) { journal.push_back(std::string("a.focus ") + (has ? "on" : "off")); });
  focus.Listen(b, [&](bool has) { journal.push_back(std::string("b.focus ") + (has ? "on" : "off")); });
  world.Step(0.1f);
  journal.clear();

  focus.Report(false);
  EXPECT_TRUE(focus.hasFocus()) << "nothing changes outside the frame loop";
  world.Step(0.1f);
  EXPECT_THAT(journal, ElementsAre("a.focus off", "b.focus off", "a.Update", "b.Update"));
  EXPECT_FALSE(focus.hasFocus());

  journal.clear();
  focus.Report(false);  // said twice by the platform
  world.Step(0.1f);
  EXPECT_THAT(journal, ElementsAre("a.Update", "b.Update"));

  world.Destroy(&second);
  world.Step(0.1f);
  journal.clear();
  focus.Report(true);
  focus.Report(false);
  focus.Report(true);
  world.Step(0.1f);
  EXPECT_THAT(journal, ElementsAre("a.focus on", "a.focus off", "a.focus on", "a.Update"));

  journal.clear();
  world.Step(0.1f);
  EXPECT_THAT(journal, ElementsAre("a.Update"));
}

}  // namespace
}  // namespace engine
