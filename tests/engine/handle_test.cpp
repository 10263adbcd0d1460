/*
 * Checks that handles turn empty once their object is freed and stay so when newer objects take
 * over its storage, and that separate worlds can create and free objects on separate threads.
 * Destroy only requests the removal; the Step after it carries it out, so the checks for emptiness
 * come after a Step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/World.h"

namespace engine {
namespace {

class Marker : public Component {};

TEST(Handle, AHandleToADestroyedObjectStaysEmptyWhileItsSlotServesNewerObjects) {
  World world{Services{}};
  GameObject& old = world.CreateObject("Old");
  Marker& oldMarker = old.AddComponent<Marker>();
  const Handle<GameObject> toOld(old);
  const Handle<Marker> toOldMarker(oldMarker);
  // A handle to a derived component converts to one for its base, and both must turn empty
  // together.
  const Handle<Component> asComponent(toOldMarker);
  world.Destroy(&old);
  world.Step(0.1f);
  ASSERT_FALSE(toOld);

  // The slots just given back are the first to be handed out again.
  std::vector<Handle<GameObject>> newer;
  std::vector<Handle<Component>> newerMarkers;
  for (int i = 0; i < 50; ++i) {
    GameObject& o = world.CreateObject("New" + std::to_string(i));
    newer.emplace_back(o);
    newerMarkers.emplace_back(&o.AddComponent<Marker>());
  }
  EXPECT_FALSE(toOld);
  EXPECT_EQ(toOld.get(), nullptr);
  EXPECT_FALSE(toOldMarker);
  EXPECT_FALSE(asComponent);
  EXPECT_FALSE(Handle<GameObject>(toOld)) << "a copy of an empty handle is empty";
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(newer[static_cast<std::size_t>(i)]);
    EXPECT_EQ(newer[static_cast<std::size_t>(i)]->name(), "New" + std::to_string(i));
    EXPECT_EQ(&newerMarkers[static_cast<std::size_t>(i)]->gameObject(), newer[static_cast<std::size_t>(i)].get());
  }
  EXPECT_FALSE(Handle<GameObject>() == newer[0]);
  EXPECT_TRUE(toOld == Handle<GameObject>()) << "every empty handle reads alike";
}

TEST(Handle, WorldsOnDifferentThreadsMakeAndFreeObjectsSafely) {
  auto churn = [](int rounds, bool& allRight) {
    World world{Services{}};
    for (int round = 0; round < rounds; ++round) {
      std::vector<Handle<GameObject>> handles;
      for (int i = 0; i < 40; ++i) handles.emplace_back(world.CreateObject("O"));
      for (auto& h : handles) world.Destroy(h.get());
      world.Step(0.01f);
      // One handle that still finds its object turns the result false for good, since later rounds
      // can only keep or clear it.
      for (auto& h : handles) allRight = allRight && !h;
    }
  };
  bool first = true, second = true;
  // std::thread copies its arguments, so std::ref is needed to reach the flags outside. Each
  // thread has its own flag, read only after the joins.
  std::thread a(churn, 300, std::ref(first));
  std::thread b(churn, 300, std::ref(second));
  a.join();
  b.join();
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
}

}  // namespace
}  // namespace engine
