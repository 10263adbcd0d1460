/*
 * Runs the real game scene on headless services for the booster tests: it sets up a world, writes
 * a save, loads the scene and drives it frame by frame. Load has to come before the component
 * lookups and taps, because these find their objects by path in the loaded scene and throw when
 * nothing is there. Game time moves through Step alone, which the waiting and tapping helpers use
 * too.
 */
#include "LevelScene.h"

#include <stdexcept>

#include "engine/input/PointerInput.h"
#include "foundation/ClockNow.h"
#include "foundation/FirstStartValues.h"
#include "scenes/GameSetup.h"

namespace tritile::testing {

namespace {

// Searches again on each call, so no pointer is kept across a scene load. A missing object and a
// missing component end in the same exception.
template <class T>
T& Component(const engine::World& world, const char* path) {
  engine::GameObject* object = world.Find(path);
  T* component = object ? object->GetComponent<T>() : nullptr;
  if (!component) throw std::runtime_error(std::string("nothing at ") + path);
  return *component;
}

}  // namespace

LevelScene::LevelScene(std::uint64_t seed) : headless(seed), world(headless.services()) {
  SetUpGame(world);
  FirstStartValues::WriteMissing(save(), ClockNow::Read(headless.clock));
  // Written after the first-start values, so 11 stands whatever they hold.
  save().SetInt("ShowedTutorial", 11);
}

void LevelScene::Load(int level, const std::function<void(SaveStore&)>& setUp) {
  save().SetInt("CurrentLevel", level);
  // Raises the highest level but does not lower it: with 60 saved, loading 50 keeps 60 and loading
  // 61 stores 61. `setUp` runs after both writes, so it can override them.
  if (save().GetInt("HighestLevel") < level) save().SetInt("HighestLevel", level);
  if (setUp) setUp(save());
  world.LoadScene("GameScene");
  Step();
  if (!StepUntil([this] { return game().gameState == GameState::loaded; }, 20)) {
    throw std::runtime_error("level " + std::to_string(level) + " never finished loading");
  }
}

void LevelScene::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    headless.clock.Advance(dt);
    world.Step(dt);
  }
}

// Tests the condition before the first frame, so one that already holds costs no time, and once
// more after the last, so a change in that frame still counts. The limit is game time: 20 s is
// about 1200 frames.
bool LevelScene::StepUntil(const std::function<bool()>& done, double maxSeconds) {
  for (double t = 0; t < maxSeconds; t += kFrame) {
    if (done()) return true;
    Step();
  }
  return done();
}

void LevelScene::Tap(const engine::GameObject& object) {
  world.System<engine::PointerInput>(engine::FramePhase::Input).Press(engine::PointerInput::CanvasPointOf(object));
  Step();
}

void LevelScene::TapButton(const std::string& path) {
  engine::GameObject* object = world.Find(path);
  if (!object) throw std::runtime_error("no button at " + path);
  Tap(*object);
}

GameManager& LevelScene::game() const { return Component<GameManager>(world, "Canvas/Managers"); }
Hand& LevelScene::hand() const { return Component<Hand>(world, "Canvas/SlotBar"); }
SpecialButtons& LevelScene::buttons() const { return Component<SpecialButtons>(world, "Canvas/Boosters"); }
HandSpecialTiles& LevelScene::special() const { return Component<HandSpecialTiles>(world, "Canvas/SlotBar"); }
Shop& LevelScene::shop() const { return Component<Shop>(world, "Canvas/Shop"); }

std::vector<TileClick*> LevelScene::Tiles(const std::string& tag) const {
  std::vector<TileClick*> tiles;
  // Entries whose tile has been destroyed test false and are skipped. The result holds plain
  // pointers, so keep a Handle to follow a tile across frames.
  for (const auto& tile : game().allActiveTiles) {
    if (tile && (tag.empty() || tile->gameObject().tag() == tag)) tiles.push_back(tile.get());
  }
  return tiles;
}

std::vector<TileClick*> LevelScene::FreeTiles(const std::string& tag) const {
  std::vector<TileClick*> tiles;
  for (TileClick* tile : Tiles(tag)) {
    if (!tile->isDisabled && tile->currentState == TileState::origin && !tile->isTargeted) tiles.push_back(tile);
  }
  return tiles;
}

std::vector<std::string> LevelScene::Events(const std::string& name) const {
  std::vector<std::string> found;
  for (const auto& record : headless.analytics.records()) {
    if (record.call == platform::RecordingAnalyticsBridge::Call::SendEvent && record.eventName == name) {
      found.push_back(record.jsonData);
    }
  }
  return found;
}

}  // namespace tritile::testing
