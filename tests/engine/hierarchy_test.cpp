/*
 * Builds small object trees and checks how parents affect world positions, sibling order, path
 * lookup and the enabling of components. Positions are set in the parent's units and read back in
 * world units, so the expected numbers follow from multiplying by the parent's scale and adding
 * its position.
 */
#include <gtest/gtest.h>

#include "engine/World.h"

namespace engine {
namespace {

constexpr float kEps = 1e-4f;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, kEps);
  EXPECT_NEAR(actual.y, expected.y, kEps);
}

TEST(Hierarchy, CanvasUnitsBecomeWorldUnitsAtOneTo192) {
  World world{Services{}};
  GameObject& canvas = world.CreateCanvas();
  GameObject& corner = world.CreateObject("Corner", &canvas);
  corner.SetLocalPosition({540, 960});  // top right of the 1080 x 1920 canvas
  // The canvas scales by 1/192, so 540 becomes 2.8125 and 960 becomes 5 world units.
  ExpectNear(corner.position(), {540.0f / 192, 5.0f});
  GameObject& tile = world.CreateObject("Tile", &corner);
  tile.SetLocalPosition({-128, 0});  // one tile pitch to the left
  ExpectNear(tile.position(), {(540.0f - 128) / 192, 5.0f});
  ExpectNear(canvas.InverseTransformPoint(tile.position()), {412, 960});
}

TEST(Hierarchy, SetParentKeepsWorldPositionOrLocalValuesOnRequest) {
  World world{Services{}};
  GameObject& a = world.CreateObject("A");
  a.SetLocalPosition({10, 20});
  a.SetLocalScale(2.0f);
  GameObject& b = world.CreateObject("B");
  b.SetLocalPosition({-5, 5});
  GameObject& child = world.CreateObject("Child", &a);
  child.SetLocalPosition({1, 1});
  // A's scale of 2 applies to the child's offset: 10 + 2 * 1 = 12 and 20 + 2 * 1 = 22.
  ExpectNear(child.position(), {12, 22});

  ASSERT_TRUE(child.SetParent(&b, true));
  ExpectNear(child.position(), {12, 22});
  // Keeping the world position under B at (-5, 5) gives 12 + 5 = 17 and 22 - 5 = 17. The scale of
  // 2 that came from A moves into the child's own local scale.
  ExpectNear(child.localPosition(), {17, 17});
  ExpectNear(child.localScale(), {2, 2});

  ASSERT_TRUE(child.SetParent(&a, false));
  ExpectNear(child.localPosition(), {17, 17});
  // With the local values kept, A's scale doubles the offset of 17 to 34 and the object jumps in
  // the world.
  ExpectNear(child.position(), {10 + 34, 20 + 34});

  EXPECT_FALSE(a.SetParent(&child)) << "an object cannot move below its own descendant";
  EXPECT_FALSE(a.SetParent(&a));
  EXPECT_EQ(a.parent(), nullptr);
}

TEST(Hierarchy, SiblingIndexGetSetAndPathLookupWithOrdinals) {
  World world{Services{}};
  GameObject& root = world.CreateObject("Root");
  GameObject& t0 = world.CreateObject("Tile", &root);
  GameObject& t1 = world.CreateObject("Tile", &root);
  GameObject& other = world.CreateObject("Other", &root);
  EXPECT_EQ(other.GetSiblingIndex(), 2);
  // Ordinals start at 0 and count only siblings of the same name.
  EXPECT_EQ(world.Find("Root/Tile#1"), &t1);

  other.SetSiblingIndex(0);
  EXPECT_EQ(root.GetChild(0), &other);
  EXPECT_EQ(t0.GetSiblingIndex(), 1);
  // The order is now Other, t1, t0, so Tile#0 names a different object than before. A path with an
  // ordinal is valid only until the siblings are reordered.
  t0.SetAsLastSibling();
  EXPECT_EQ(root.GetChild(2), &t0);
  EXPECT_EQ(world.Find("Root/Tile#0"), &t1) << "ordinals follow the sibling order";
  t1.SetSiblingIndex(99);  // clamped
  EXPECT_EQ(t1.GetSiblingIndex(), 2);
  EXPECT_EQ(world.Find("Root/Tile#5"), nullptr);
  EXPECT_EQ(world.Find("Root/Missing/Tile"), nullptr);
  EXPECT_EQ(t1.Path(), "Root/Tile#1") << "the second of two Tiles in sibling order";
  EXPECT_EQ(world.Find(t0.Path()), &t0);
  EXPECT_EQ(world.Find(t1.Path()), &t1);
  EXPECT_EQ(other.Path(), "Root/Other");
}

TEST(Hierarchy, ReparentingUnderAnInactiveObjectDisablesItsComponents) {
  World world{Services{}};
  struct Counter : Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
  };
  GameObject& hidden = world.CreateObject("Hidden");
  hidden.SetActive(false);
  GameObject& o = world.CreateObject("O");
  Counter& c = o.AddComponent<Counter>();
  o.SetParent(&hidden);
  EXPECT_FALSE(o.activeInHierarchy());
  EXPECT_EQ(c.disables, 1);
  o.SetParent(nullptr);
  // The first OnEnable came when the component was added to an active object, the second on
  // leaving the inactive parent.
  EXPECT_EQ(c.enables, 2);
}

}  // namespace
}  // namespace engine
