/*
 * Lets trigger handlers destroy, disable, move and create objects while contacts are being told,
 * and checks what the listeners hear. Probes on the tiles write enters and exits to a journal; a
 * test hooks an action into a probe, steps the world and compares the entries in order. The last
 * test keeps its own record of open contacts and compares it with what the trigger system holds
 * after many frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/physics/TriggerFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::ContactProbe;
using testing::TriggerTest;

using TriggerHandlerTest = TriggerTest;

// B is destroyed inside A's enter handler, before B has heard of A. A was told of the contact, so
// it is owed an exit; B was not, so it gets neither message, and its overlap with C ends unheard
// by both.
TEST_F(TriggerHandlerTest, HandlerThatDestroysItsPartnerGetsOneExitAndThePartnerIsToldNothing) {
  GameObject& a = Tile("A", {0, 0}, 9);
  GameObject& b = Tile("B", {64, 61}, 8);
  GameObject& c = Tile("C", {32, 30}, 8);  // overlaps both; B's contact with C is still to be told
  Handle<GameObject> bHandle(b);
  Probe(a).onEnter = [&](BoxTrigger2D& other) {
    if (other.gameObject().name() == "B") world.Destroy(&other.gameObject());
  };

  EXPECT_THAT(StepAndTake(), ElementsAre("A.Enter.B", "A.Enter.C", "C.Enter.A", "A.Exit.B"));
  EXPECT_FALSE(bHandle);
  EXPECT_THAT(StepAndTake(), IsEmpty());
  EXPECT_EQ(triggers().contactCount(), 1u);
  EXPECT_TRUE(triggers().InContact(Area(a), Area(c)));
}

TEST_F(TriggerHandlerTest, ContactEndedInsideItsEnterHandlerIsFirstToldToEveryone) {
  GameObject& a = Tile("A", {0, 0}, 9);
  // Gives A a second listener. Only the hooked probe disables the area, yet the other probe and B
  // must still hear the enter before the first exit goes out.
  a.AddComponent<ContactProbe>(journal);
  Tile("B", {64, 61}, 8);
  Probe(a).onEnter = [&](BoxTrigger2D&) { Area(a).SetEnabled(false); };

  EXPECT_THAT(StepAndTake(),
              ElementsAre("A.Enter.B", "A.Enter.B", "B.Enter.A", "A.Exit.B", "A.Exit.B", "B.Exit.A"));
  EXPECT_EQ(triggers().contactCount(), 0u);
}

TEST_F(TriggerHandlerTest, ExitHandlerThatDisablesAnotherPartnerTellsEachContactOnce) {
  GameObject& low = Tile("Low", {0, 0}, 8);
  GameObject& left = Tile("Left", {-64, 61}, 9);
  Tile("Right", {64, 61}, 9);
  world.Step(kFrame);
  Take();
  auto guard = ClearHooksAtExit();
  // Leaving one partner makes the tile drop the other one as well.
  Probe(low).onExit = [&](BoxTrigger2D& other) {
    if (other.gameObject().name() == "Left") world.Find("Canvas/Right")->SetActive(false);
  };
  left.SetActive(false);
  // Taken without another step: the exits are told during SetActive itself. Right goes inactive
  // while Left's contact is still being told, and Left hears its exit before Right's pair begins.
  EXPECT_THAT(Take(), ElementsAre("Low.Exit.Left", "Left.Exit.Low", "Low.Exit.Right", "Right.Exit.Low"));
  EXPECT_THAT(StepAndTake(), IsEmpty());
}

// Handlers that destroy, disable, move and create areas while contacts are
// being told, over many frames. Whatever they do, every listener must see
// its contacts alternate enter, exit, enter ... and what is still open at the
// end must be what the system holds.
TEST_F(TriggerHandlerTest, MeddlingHandlersNeverBreakTheEnterExitAlternation) {
  // Keyed by listener and partner, so one contact takes two entries. A missing key reads as false,
  // which makes an exit before the first enter a fault.
  std::map<std::pair<std::string, std::string>, bool> open;
  std::vector<std::string> faults;
  std::vector<Handle<BoxTrigger2D>> toReEnable;
  std::vector<Handle<GameObject>> tiles;
  int serial = 0;
  int action = 0;
  // The hooks capture these locals by reference and the fixture's world outlives them. Declared
  // after the containers, the guard is destroyed before they are.
  auto guard = ClearHooksAtExit();

  std::function<GameObject&(Vec2, int)> spawn = [&](Vec2 at, int layer) -> GameObject& {
    GameObject& t = Tile("T" + std::to_string(serial++), at, layer);
    tiles.emplace_back(t);
    ContactProbe& probe = Probe(t);
    Handle<GameObject> self(t);
    probe.onEnter = [&, self](BoxTrigger2D& other) {
      auto key = std::make_pair(self->name(), other.gameObject().name());
      if (open[key]) faults.push_back("second enter " + key.first + "/" + key.second);
      open[key] = true;
      switch (action++ % 6) {
        case 0: world.Destroy(&other.gameObject()); break;
        case 1:
          // The area may already be gone, since case 4 in a partner's hook destroys an area and
          // leaves its object alive.
          if (auto* area = self->GetComponent<BoxTrigger2D>()) {
            area->SetEnabled(false);
            toReEnable.emplace_back(area);
          }
          break;
        case 2: self->SetLocalPosition(self->localPosition() + Vec2{64, 61}); break;
        case 3: spawn(other.gameObject().localPosition() + Vec2{32, -30}, 8 + serial % 3); break;
        case 4: world.Destroy(&other); break;  // the partner's area only
        default: break;
      }
    };
    probe.onExit = [&, self](BoxTrigger2D& other) {
      auto key = std::make_pair(self->name(), other.gameObject().name());
      if (!open[key]) faults.push_back("exit without enter " + key.first + "/" + key.second);
      open[key] = false;
      if (action++ % 4 == 0) other.gameObject().SetLocalPosition(other.gameObject().localPosition() - Vec2{64, 0});
    };
    return t;
  };

  for (int layer = 0; layer < 3; ++layer) {
    for (int i = 0; i < 12; ++i) {
      float offset = layer % 2 ? 64.0f : 0.0f;
      spawn({static_cast<float>(i % 4) * kTile + offset, static_cast<float>(i / 4) * kTile + offset}, 8 + layer);
    }
  }
  for (int frame = 0; frame < 40; ++frame) {
    // The list is swapped out first, so a hook that runs during the loop appends to a fresh list,
    // not the one being walked.
    for (auto& area : std::exchange(toReEnable, {})) {
      if (area) area->SetEnabled(true);
    }
    // Nudges every fifth tile, starting one further on each frame. Tile 0 moves by 61 in frame 0
    // and back by 61 in frame 5, so tiles swing instead of drifting away.
    for (std::size_t i = static_cast<std::size_t>(frame) % 5; i < tiles.size(); i += 5) {
      if (tiles[i]) tiles[i]->SetLocalPosition(tiles[i]->localPosition() + Vec2{frame % 2 ? -61.0f : 61.0f, 0});
    }
    world.Step(kFrame);
  }
  world.Step(kFrame);  // let the last handlers' changes settle

  EXPECT_THAT(faults, IsEmpty());
  std::map<std::string, GameObject*> alive;
  for (auto& t : tiles) {
    if (t) alive[t->name()] = t.get();
  }
  std::size_t openBetweenLiving = 0;
  for (auto& [key, isOpen] : open) {
    // A destroyed listener is told nothing more, so its entries may stay open; only pairs with
    // both objects alive can be compared.
    if (!isOpen || !alive.count(key.first) || !alive.count(key.second)) continue;
    ++openBetweenLiving;
    BoxTrigger2D* a = alive[key.first]->GetComponent<BoxTrigger2D>();
    BoxTrigger2D* b = alive[key.second]->GetComponent<BoxTrigger2D>();
    EXPECT_TRUE(a && b && triggers().InContact(*a, *b)) << key.first << "/" << key.second;
  }
  // Both sides of a held contact have an open entry, hence the factor of two.
  EXPECT_EQ(openBetweenLiving, 2 * triggers().contactCount());
  EXPECT_GT(serial, 36) << "handlers did create areas";
  EXPECT_GT(action, 50) << "enough contacts were told for the handlers to meddle";
}

}  // namespace
}  // namespace engine
