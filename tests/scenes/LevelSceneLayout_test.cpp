#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/TileClick.h"
#include "scenes/RunOptions.h"
#include "support/LevelScene.h"

namespace tritile::testing {
namespace {

using engine::GameObject;

// Level 3 has several layers, so tiles fly in from far above.
constexpr int kLevel = 3;

bool Draws(const GameObject& o) {
  return o.activeInHierarchy() && (o.GetComponent<engine::Image>() || o.GetComponent<engine::Text>());
}

// Every object of the subtree that puts something on the screen.
std::vector<const GameObject*> Drawn(const GameObject& root) {
  std::vector<const GameObject*> out;
  if (Draws(root)) out.push_back(&root);
  for (int i = 0; i < root.childCount(); ++i) {
    for (const GameObject* o : Drawn(*root.GetChild(i))) out.push_back(o);
  }
  return out;
}

bool Within(const GameObject& o, const GameObject& ancestor) {
  for (const GameObject* p = &o; p; p = p->parent()) {
    if (p == &ancestor) return true;
  }
  return false;
}

TEST(LevelSceneLayout, TheDebugPanelCoversNothingAPlayerNeeds) {
  LevelScene scene;
  scene.world.Emplace<RunOptions>(RunOptions{true});
  scene.LoadAndWait(kLevel);
  const GameObject* panel = scene.world.Find("Canvas/DebugPanel");
  ASSERT_NE(panel, nullptr);
  const std::vector<const GameObject*> debug = Drawn(*panel);
  ASSERT_FALSE(debug.empty());
  for (const char* part : {"Canvas/TopBar", "Canvas/Board", "Canvas/SlotBar", "Canvas/Boosters"}) {
    const GameObject* root = scene.world.Find(part);
    ASSERT_NE(root, nullptr) << part;
    for (const GameObject* needed : Drawn(*root)) {
      for (const GameObject* d : debug) {
        EXPECT_FALSE(d->WorldRect().Overlaps(needed->WorldRect()))
            << d->name() << " of the debug panel covers " << needed->name() << " of " << part;
      }
    }
  }
  // The bottom banner is drawn over every scene: a debug button under it
  // could not be pressed.
  const GameObject* banner = scene.world.Find("AdCanvas/AdBanner");
  ASSERT_NE(banner, nullptr);
  for (const GameObject* d : debug) {
    EXPECT_FALSE(d->WorldRect().Overlaps(banner->WorldRect())) << d->name() << " of the debug panel is under the banner";
  }
}

// The layers fly in from above the screen, across the top bar: the bar is
// drawn after every tile, so they pass behind it.
TEST(LevelSceneLayout, TilesFlyInBehindTheTopBar) {
  LevelScene scene;
  scene.Load(kLevel);
  ASSERT_TRUE(scene.StepUntil([&] {
    for (TileClick* tile : scene.Tiles()) {
      if (tile->gameObject().activeInHierarchy()) return true;
    }
    return false;
  })) << "the first layer is placed";
  ASSERT_EQ(scene.game().gameState, GameState::loading);
  const GameObject& top = *scene.world.Find("Canvas/TopBar");
  int firstOfTopBar = -1;
  int lastTile = -1;
  int index = 0;
  scene.world.ForEachInDrawOrder([&](GameObject& o) {
    if (firstOfTopBar < 0 && Within(o, top)) firstOfTopBar = index;
    if (o.GetComponent<TileClick>()) lastTile = index;
    ++index;
  });
  ASSERT_GE(lastTile, 0) << "the level has tiles";
  ASSERT_GE(firstOfTopBar, 0);
  EXPECT_LT(lastTile, firstOfTopBar);
}

// On a cat level the photo frame is shown from the start: it lies beneath
// every tile, which stays in sight on it.
TEST(LevelSceneLayout, TheCatFrameLiesBeneathTheTiles) {
  LevelScene scene;
  scene.LoadAndWait(13);
  const GameObject& frames = *scene.world.Find("Canvas/CatFrames");
  ASSERT_TRUE(scene.world.Find("Canvas/CatFrames/CatFrame2")->activeInHierarchy()) << "level 13's frame";
  int lastOfFrames = -1;
  int firstTile = -1;
  int index = 0;
  scene.world.ForEachInDrawOrder([&](GameObject& o) {
    if (Within(o, frames) && Draws(o)) lastOfFrames = index;
    if (firstTile < 0 && o.GetComponent<TileClick>() && o.activeInHierarchy()) firstTile = index;
    ++index;
  });
  ASSERT_GE(firstTile, 0) << "the level has tiles";
  EXPECT_LT(lastOfFrames, firstTile);
}

}  // namespace
}  // namespace tritile::testing
