#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "engine/physics/TriggerFixture.h"

namespace engine {
namespace {

using testing::TriggerTest;

using TriggerBroadPhaseTest = TriggerTest;

// Boxes of mixed sizes (a few very wide, so the sweep's reach to the left
// matters) on a 16-unit grid, so that every pair either overlaps by a clear
// margin or does not overlap at all. Each frame a different share of them
// moves, from one to all, and a few switch off or on; after every frame the
// contacts must be exactly the brute-force answer, and the listeners must
// have heard exactly those.
TEST_F(TriggerBroadPhaseTest, ContactsMatchABruteForceCheckWhateverShareOfAreasMoves) {
  struct Box {
    GameObject* object;
    int x, y, w, h, layer;
    bool enabled;
  };
  std::minstd_rand random(7);
  auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const int widths[] = {32, 64, 128, 128, 128, 640};
  std::vector<Box> boxes;
  for (int i = 0; i < 70; ++i) {
    Box b{nullptr, draw(-30, 30) * 16, draw(-30, 30) * 16, widths[draw(0, 5)], widths[draw(0, 4)], 8 + draw(0, 2),
          true};
    b.object = &Tile("B" + std::to_string(i), {float(b.x), float(b.y)}, b.layer);
    b.object->SetSize({float(b.w), float(b.h)});
    boxes.push_back(b);
  }
  triggers().SetLayersCollide(9, 10, false);
  int enters = 0;
  int exits = 0;
  auto guard = ClearHooksAtExit();
  for (Box& b : boxes) {
    Probe(*b.object).onEnter = [&](BoxTrigger2D&) { ++enters; };
    Probe(*b.object).onExit = [&](BoxTrigger2D&) { ++exits; };
  }

  for (int frame = 0; frame < 60; ++frame) {
    const int moving = frame % 3 == 0 ? 1 : frame % 3 == 1 ? 12 : 70;
    for (int k = 0; k < moving; ++k) {
      Box& b = boxes[static_cast<std::size_t>(draw(0, 69))];
      b.x += draw(-4, 4) * 16;
      b.y += draw(-4, 4) * 16;
      b.object->SetLocalPosition({float(b.x), float(b.y)});
    }
    if (frame % 4 == 0) {
      Box& b = boxes[static_cast<std::size_t>(draw(0, 69))];
      b.enabled = !b.enabled;
      Area(*b.object).SetEnabled(b.enabled);
    }
    world.Step(kFrame);

    std::size_t expected = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const Box& p = boxes[i];
        const Box& q = boxes[j];
        const bool layersMeet = !((p.layer == 9 && q.layer == 10) || (p.layer == 10 && q.layer == 9));
        const bool overlap = p.enabled && q.enabled && layersMeet && std::abs(p.x - q.x) * 2 < p.w + q.w &&
                             std::abs(p.y - q.y) * 2 < p.h + q.h;
        expected += overlap;
        ASSERT_EQ(triggers().InContact(Area(*p.object), Area(*q.object)), overlap)
            << "frame " << frame << ": " << p.object->name() << " and " << q.object->name();
      }
    }
    ASSERT_EQ(triggers().contactCount(), expected) << "frame " << frame;
    ASSERT_EQ(static_cast<std::size_t>(enters - exits), 2 * expected) << "frame " << frame;
  }
}

}  // namespace
}  // namespace engine
