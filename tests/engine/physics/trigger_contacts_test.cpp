/*
 * Checks when overlapping box areas report contact to the listeners on their objects. Each Tile
 * carries an area and a probe that writes to a shared journal; a test moves or changes tiles,
 * steps the world so that the trigger pass runs, and takes what was written. New contacts are
 * found by that pass, while disabling or deactivating ends a contact during the call itself.
 * Entries are mostly compared without regard to order, because which side hears first is not part
 * of what is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/TriggerFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using testing::ContactProbe;
using testing::TriggerTest;

using TriggerContactTest = TriggerTest;

TEST_F(TriggerContactTest, EnterAndExitReachEveryListenerOfBothSidesOncePerPair) {
  GameObject& a = Tile("A", {0, 0}, 8);
  // B spans 0..128 by -3..125 and A spans -64..64 on both axes, so they overlap clearly.
  GameObject& b = Tile("B", {64, 61}, 9);
  a.AddComponent<ContactProbe>(journal);  // a second listener on one object hears it too
  std::vector<int> layersSeenByA;
  // Declared after layersSeenByA and so destroyed before it, which clears the hook while the
  // vector still exists.
  auto guard = ClearHooksAtExit();
  // The hook is set on one of A's two probes, so a single layer is recorded although the journal
  // names A twice.
  Probe(a).onEnter = [&](BoxTrigger2D& other) { layersSeenByA.push_back(other.gameObject().layer()); };

  EXPECT_THAT(StepAndTake(), UnorderedElementsAre("A.Enter.B", "A.Enter.B", "B.Enter.A"));
  EXPECT_THAT(layersSeenByA, ElementsAre(9));
  EXPECT_TRUE(triggers().InContact(Area(a), Area(b)));
  EXPECT_THAT(StepAndTake(), IsEmpty()) << "a standing contact is not announced again";

  b.SetLocalPosition({300, 0});
  EXPECT_THAT(StepAndTake(), UnorderedElementsAre("A.Exit.B", "A.Exit.B", "B.Exit.A"));
  EXPECT_FALSE(triggers().InContact(Area(a), Area(b)));
  EXPECT_THAT(StepAndTake(), IsEmpty());

  // After a real separation the same pair is announced again as a new contact.
  b.SetLocalPosition({-64, -61});
  EXPECT_THAT(StepAndTake(), UnorderedElementsAre("A.Enter.B", "A.Enter.B", "B.Enter.A"));
}

TEST_F(TriggerContactTest, BoxesThatOnlyTouchAtAnEdgeOrCornerDoNotOverlap) {
  // Far from the origin too, where canvas units turn into world units with
  // rounding: neighbours on one layer must never count as covering each other.
  struct Case {
    Vec2 first;
    Vec2 second;
    bool overlap;
  };
  // Tiles are 128 wide, so they overlap when their centres are less than 128 apart on both axes.
  // From y = -701, -829 is exactly 128 away and only touches, -829.5 leaves a gap, and -828.5
  // overlaps by half a unit.
  const Case cases[] = {
      {{0, 0}, {128, 0}, false},          {{0, 0}, {0, -128}, false},
      {{0, 0}, {128, 128}, false},        {{-58, 268}, {70, 268}, false},
      {{-442, -701}, {-442, -829}, false}, {{397.5f, 811}, {525.5f, 683}, false},
      {{-447, 0}, {-319, 0}, false},      {{-441, 95}, {-313, 95}, false},
      {{0, 0}, {127.5f, 0}, true},        {{0, 0}, {64, -61}, true},
      {{-442, -701}, {-442, -829.5f}, false}, {{-442, -701}, {-442, -828.5f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.first.x << "," << c.first.y << ") and ("
                                      << c.second.x << "," << c.second.y << ")");
    GameObject& a = Tile("A", c.first);
    GameObject& b = Tile("B", c.second);
    world.Step(kFrame);
    EXPECT_EQ(triggers().InContact(Area(a), Area(b)), c.overlap);
    // One enter for each side, as each tile has one probe.
    EXPECT_EQ(Take().size(), c.overlap ? 2u : 0u);
    // Both tiles must be gone before the next case, or they would touch its tiles. The step
    // carries out the destruction and Take drops anything it reported.
    world.Destroy(&a);
    world.Destroy(&b);
    world.Step(kFrame);
    Take();
  }
}

TEST_F(TriggerContactTest, BoxFollowsParentsScaleOffsetAndExplicitSize) {
  GameObject& layer = world.CreateObject("Layer", &canvas);
  Tile("Low", {0, 0}, 8, &layer);
  GameObject& high = Tile("High", {200, 0}, 9);
  EXPECT_THAT(StepAndTake(), IsEmpty());

  layer.SetLocalScale(2.0f);  // low now spans -128..128 canvas units, high starts at 136
  EXPECT_THAT(StepAndTake(), IsEmpty());
  // Low now spans -118..138 and passes High's left edge at 136 by two units.
  layer.SetLocalPosition({10, 0});
  EXPECT_THAT(StepAndTake(), UnorderedElementsAre("Low.Enter.High", "High.Enter.Low"));

  Area(high).SetSize({16, 16});  // 192..208: out of reach of 138
  EXPECT_THAT(StepAndTake(), UnorderedElementsAre("Low.Exit.High", "High.Exit.Low"));
  // The area spans 132..148, which reaches back under Low's right edge at 138.
  Area(high).SetOffset({-60, 0});  // centred on 140
  EXPECT_THAT(StepAndTake(), UnorderedElementsAre("Low.Enter.High", "High.Enter.Low"));
  // A 128-unit box starts at 76 with the -60 offset or at 136 without it, so it meets Low's edge
  // at 138 either way.
  Area(high).UseObjectSize();
  EXPECT_EQ(Area(high).size(), (Vec2{kTile, kTile}));
  EXPECT_THAT(StepAndTake(), IsEmpty()) << "still overlapping, nothing to tell";
}

TEST_F(TriggerContactTest, LeavingEndsTheContactAtOnceForBothSidesThatRemain) {
  struct Case {
    const char* name;
    std::function<void(GameObject& leaving, BoxTrigger2D& area)> leave;
    std::function<void(GameObject& leaving, BoxTrigger2D& area)> comeBack;  // empty: gone for good
    // True where the exits are written before the call returns; false for Destroy, whose exits are
    // expected from the next step.
    bool toldAtTheCall;
    // Destroying just the area leaves the object's probe to hear the exit. Destroying the object
    // or its ancestor takes that probe away too, so only Stays reports.
    std::vector<std::string> exits;
  };
  const std::vector<std::string> both = {"Leaving.Exit.Stays", "Stays.Exit.Leaving"};
  const Case cases[] = {
      {"disable the area", [](GameObject&, BoxTrigger2D& t) { t.SetEnabled(false); },
       [](GameObject&, BoxTrigger2D& t) { t.SetEnabled(true); }, true, both},
      {"deactivate the object", [](GameObject& o, BoxTrigger2D&) { o.SetActive(false); },
       [](GameObject& o, BoxTrigger2D&) { o.SetActive(true); }, true, both},
      {"deactivate an ancestor", [](GameObject& o, BoxTrigger2D&) { o.parent()->SetActive(false); },
       [](GameObject& o, BoxTrigger2D&) { o.parent()->SetActive(true); }, true, both},
      {"reparent under an inactive object",
       [](GameObject& o, BoxTrigger2D&) {
         // Created under the holder, so destroying the holder at the end of the case removes it as
         // well. After the reparenting, the object's parent is this one, and coming back means
         // activating it.
         GameObject& hidden = o.world().CreateObject("Hidden", o.parent());
         hidden.SetActive(false);
         o.SetParent(&hidden);
       },
       [](GameObject& o, BoxTrigger2D&) { o.parent()->SetActive(true); }, true, both},
      {"destroy the area", [](GameObject& o, BoxTrigger2D& t) { o.world().Destroy(&t); }, {}, false, both},
      {"destroy the object", [](GameObject& o, BoxTrigger2D&) { o.world().Destroy(&o); }, {}, false,
       {"Stays.Exit.Leaving"}},
      {"destroy an ancestor", [](GameObject& o, BoxTrigger2D&) { o.world().Destroy(o.parent()); }, {},
       false, {"Stays.Exit.Leaving"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Kept as a handle because one case destroys the holder before the cleanup below asks for it.
    Handle<GameObject> holder(world.CreateObject("Holder", &canvas));
    GameObject& leaving = Tile("Leaving", {0, 0}, 9, holder.get());
    GameObject& stays = Tile("Stays", {64, -61}, 8);
    Handle<GameObject> leavingHandle(leaving);
    EXPECT_THAT(StepAndTake(), UnorderedElementsAre("Leaving.Enter.Stays", "Stays.Enter.Leaving"));

    c.leave(leaving, Area(leaving));
    // Taking the journal without a step proves that the exits came from the call and not from a
    // later pass.
    std::vector<std::string> told = c.toldAtTheCall ? Take() : StepAndTake();
    EXPECT_THAT(told, ::testing::UnorderedElementsAreArray(c.exits));
    EXPECT_THAT(StepAndTake(), IsEmpty()) << "no second exit";
    EXPECT_EQ(triggers().contactCount(), 0u);

    if (c.comeBack) {
      c.comeBack(leaving, Area(leaving));
      EXPECT_THAT(Take(), IsEmpty()) << "contacts are found by the pass, not on enabling";
      EXPECT_THAT(StepAndTake(), UnorderedElementsAre("Leaving.Enter.Stays", "Stays.Enter.Leaving"));
    } else {
      // Covers both outcomes: either the object is gone and the handle is empty, or the object
      // remains without its area. The handle is tested first so that an empty one is not
      // dereferenced.
      EXPECT_FALSE(leavingHandle && leavingHandle->GetComponent<BoxTrigger2D>());
    }
    world.Destroy(holder.get());
    world.Destroy(&stays);
    world.Step(kFrame);
    Take();
    // No area may stay registered, or it could pair with the next case's tiles, which stand in the
    // same places.
    EXPECT_EQ(triggers().areaCount(), 0u);
  }
}

TEST_F(TriggerContactTest, OnlyDistinctObjectsPairAndAChildPairsWithItsParent) {
  GameObject& parent = Tile("Parent", {0, 0});
  // Both of Parent's areas overlap Child's, so two pairs form and each object's single probe hears
  // two enters.
  parent.AddComponent<BoxTrigger2D>(Vec2{64, 64});  // a second area on one object never pairs
  Tile("Child", {10, 10}, 8, &parent);
  EXPECT_THAT(StepAndTake(), UnorderedElementsAre("Parent.Enter.Child", "Parent.Enter.Child",
                                                  "Child.Enter.Parent", "Child.Enter.Parent"));
}

TEST_F(TriggerContactTest, LayerMatrixDecidesWhichLayersReport) {
  GameObject& a = Tile("A", {0, 0}, 8);
  GameObject& b = Tile("B", {64, -61}, 9);
  // All three tiles overlap one another, so the missing A and B entries can come only from the
  // layer rule.
  Tile("C", {0, -61}, 10);
  triggers().SetLayersCollide(8, 9, false);
  EXPECT_THAT(StepAndTake(), UnorderedElementsAre("A.Enter.C", "C.Enter.A", "B.Enter.C", "C.Enter.B"));

  // Changing an object's layer re-judges its contacts.
  b.SetLayer(11);
  EXPECT_THAT(StepAndTake(), UnorderedElementsAre("A.Enter.B", "B.Enter.A"));
  // B and C were in contact before the layer change and still are, so they had nothing to report.
  // Forbidding 8 with 11 now ends the standing contact of A and B at the next pass, though neither
  // has moved.
  triggers().SetLayersCollide(8, 11, false);
  EXPECT_THAT(StepAndTake(), UnorderedElementsAre("A.Exit.B", "B.Exit.A"));
  EXPECT_TRUE(triggers().InContact(Area(a), *world.Find("Canvas/C")->GetComponent<BoxTrigger2D>()));
  // Set as (8, 11) and asked as (11, 8): the order of the layers does not matter.
  EXPECT_FALSE(triggers().layerMatrix().LayersCollide(11, 8));
}

TEST_F(TriggerContactTest, WithinAPassEntersComeBeforeExitsSoACountNeverDropsToZero) {
  GameObject& low = Tile("Low", {0, 0}, 8);
  GameObject& coverA = Tile("CoverA", {64, 300}, 9);
  GameObject& coverB = Tile("CoverB", {-64, 61}, 9);
  EXPECT_THAT(StepAndTake(), UnorderedElementsAre("Low.Enter.CoverB", "CoverB.Enter.Low"));

  // Starts at one for CoverB, whose enter was reported before the hooks were set.
  int covers = 1;
  std::vector<int> seen;
  auto guard = ClearHooksAtExit();
  Probe(low).onEnter = [&](BoxTrigger2D&) { seen.push_back(++covers); };
  Probe(low).onExit = [&](BoxTrigger2D&) { seen.push_back(--covers); };
  // In one frame CoverB leaves and CoverA arrives.
  coverB.SetLocalPosition({-64, 400});
  coverA.SetLocalPosition({64, 61});
  world.Step(kFrame);
  // The enter raises the count to 2 and the exit lowers it to 1. Exits first would give 0 and then
  // 1, and a listener that acts on zero would wrongly see Low uncovered.
  EXPECT_THAT(seen, ElementsAre(2, 1));
}

}  // namespace
}  // namespace engine
