/*
 * Runs the real level scene for tests, one frame at a time. The constructor sets up the game and
 * the save, the loading methods write the level and run the two frames that build it, and the
 * accessors look their components up by path on every call, so they work only while the level
 * scene is loaded. Game time moves only inside Step, on which the waiting, pressing and picking
 * methods rest. Tile queries start from the game manager's active tiles and return plain pointers,
 * best fetched again after stepping.
 */
#include "support/LevelScene.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/input/PointerInput.h"
#include "foundation/ClockNow.h"
#include "foundation/FirstStartValues.h"
#include "foundation/SaveKeys.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "level/LevelDebugPanel.h"
#include "engine/ui/Button.h"
#include "levelend/GameEndAnim.h"
#include "levelend/TreasureBox20Star.h"
#include "level/LevelGenerator.h"
#include "level/LevelMaps.h"
#include "level/TileClick.h"
#include "level/Timer.h"
#include "scenes/GameSetup.h"

namespace tritile::testing {

namespace {

// Throws with the path when the object or the component is missing, so the callers can return
// references and a test stops at the real cause.
template <class T>
T& ComponentAt(const engine::World& world, const char* path) {
  engine::GameObject* object = world.Find(path);
  T* component = object ? object->GetComponent<T>() : nullptr;
  if (!component) throw std::runtime_error(std::string("no component at ") + path);
  return *component;
}

}  // namespace

LevelScene::LevelScene(std::uint64_t seed) : services(seed), world(services.services()) {
  SetUpGame(world);
  FirstStartValues::WriteMissing(save(), ClockNow::Read(services.clock));
}

void LevelScene::Load(int level) {
  save().SetInt(keys::CurrentLevel, level);
  // The highest level is only ever raised: loading level 5 on a save that reached 12 leaves 12.
  if (save().GetInt(keys::HighestLevel) < level) save().SetInt(keys::HighestLevel, level);
  LoadAsSaved();
}

void LevelScene::LoadAsSaved() {
  world.LoadScene("GameScene");
  Step();  // the scene is built at the end of this frame
  // The tables have to be swapped between the two frames. Before the first one ends the scene is
  // not built, and after the second the generator has already read its level.
  if (tables_) {
    LevelMaps::instance(world)->SetTables(tables_->levels, tables_->tileTypes, tables_->themes);
  }
  Step();  // the generator builds in its Start
}

void LevelScene::LoadAndWait(int level, const std::function<void(SaveStore&)>& setUp) {
  save().SetInt(keys::CurrentLevel, level);
  if (save().GetInt(keys::HighestLevel) < level) save().SetInt(keys::HighestLevel, level);
  // Runs after the level is stored and before the scene loads, so a test can change these two
  // values as well and the build sees the result.
  if (setUp) setUp(save());
  LoadAsSaved();
  EXPECT_TRUE(UntilLoaded()) << "level " << level << " never finished flying in";
}

void LevelScene::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves first, so code that reads it during the frame sees the time at the frame's
    // end.
    services.clock.Advance(dt);
    world.Step(dt);
  }
}

// Adding a half rounds to the nearest frame: 0.1 s is 6 frames and 0.29 s (17.4) is 17. Plain
// truncation could lose a frame when the product falls just below a whole number.
void LevelScene::Seconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

// The condition is asked before each frame, so one that already holds costs no time, and once more
// after the last frame. A limit of 5 s allows 300 frames.
bool LevelScene::StepUntil(const std::function<bool()>& done, double maxSeconds) {
  for (int frame = 0; frame < maxSeconds * 60; ++frame) {
    if (done()) return true;
    Step();
  }
  return done();
}

bool LevelScene::UntilLoaded() {
  return StepUntil([this] { return game().gameState != GameState::loading; }, 20);
}

LevelGenerator& LevelScene::generator() const {
  return ComponentAt<LevelGenerator>(world, "Canvas/Managers");
}
GameManager& LevelScene::game() const { return ComponentAt<GameManager>(world, "Canvas/Managers"); }
Hand& LevelScene::hand() const { return ComponentAt<Hand>(world, "Canvas/SlotBar"); }
Timer& LevelScene::timer() const { return ComponentAt<Timer>(world, "Canvas/TopBar/StarTimer"); }
GameEndAnim& LevelScene::winAnim() const { return ComponentAt<GameEndAnim>(world, "Canvas/WinPanel"); }

bool LevelScene::UntilContinueShown(double maxSeconds) {
  // The condition also acts: in each frame it puts away whichever popup is up, so the order in
  // which they appear does not matter. The claimed() test keeps the treasure from being taken
  // twice while its popup is still open.
  return StepUntil([this] {
    if (engine::GameObject* rating = world.Find("Canvas/RatingPopup"); rating && rating->activeSelf()) {
      rating->SetActive(false);
    }
    if (engine::GameObject* chest = world.Find("Canvas/TreasurePopup20Star"); chest && chest->activeSelf()) {
      auto* treasure = chest->GetComponent<TreasureBox20Star>();
      if (treasure && !treasure->claimed()) treasure->EarnedTreasureForGameWinReward(1);
    }
    return winAnim().currentState == GameWinAnimStatusNew::showContinue &&
           winAnim().continueButton->IsInteractable();
  }, maxSeconds);
}

// The panel is added and wired on the first call only; later calls find it on the controller's
// object and return it as it is.
LevelDebugPanel& LevelScene::debugPanel() const {
  GameManager& controller = game();
  if (auto* panel = controller.gameObject().GetComponent<LevelDebugPanel>()) return *panel;
  auto& panel = controller.gameObject().AddComponent<LevelDebugPanel>();
  panel.gameManagerScript = controller;
  // As the scene wires it: the layers it may hide are the board's.
  const auto& layers = generator().tilesContainers;
  panel.TileLayers.assign(layers.begin(), layers.end());
  return panel;
}

SpecialButtons& LevelScene::buttons() const { return ComponentAt<SpecialButtons>(world, "Canvas/Boosters"); }
HandSpecialTiles& LevelScene::special() const { return ComponentAt<HandSpecialTiles>(world, "Canvas/SlotBar"); }
Shop& LevelScene::shop() const { return ComponentAt<Shop>(world, "Canvas/Shop"); }

std::vector<TileClick*> LevelScene::Tiles(const std::string& tag) const {
  std::vector<TileClick*> tiles;
  for (const auto& handle : game().allActiveTiles) {
    if (handle && (tag.empty() || handle->gameObject().tag() == tag)) tiles.push_back(handle.get());
  }
  return tiles;
}

std::vector<TileClick*> LevelScene::FreeTiles(const std::string& tag) const {
  std::vector<TileClick*> free;
  for (TileClick* tile : Tiles()) {
    // A tile can be picked when nothing covers it, it still lies in its place and nothing has
    // targeted it.
    if (tile->isDisabled || tile->currentState != TileState::origin || tile->isTargeted) continue;
    if (!tag.empty() && tile->gameObject().tag() != tag) continue;
    free.push_back(tile);
  }
  return free;
}

std::map<std::string, int> LevelScene::TagCounts() const {
  std::map<std::string, int> counts;
  for (TileClick* tile : Tiles()) ++counts[tile->gameObject().tag()];
  return counts;
}

std::vector<std::string> LevelScene::BarTags() const {
  std::vector<std::string> tags;
  for (TileClick* tile : hand().TilesInBar()) tags.push_back(tile->gameObject().tag());
  return tags;
}

// Code 1375 is layer 1, kind 3, column 7, row 5. The place is computed with the generator's own
// layout centre and compared within 0.01, since positions are floats. A missing layer or an empty
// place gives null.
TileClick* LevelScene::TileAt(int code) const {
  const int value = code % 1000;
  const engine::Vec2 at = LevelMaps::GenerateTileNew(value / 100, value % 100 / 10, value % 10,
                                                     generator().layout.bottomCenterY);
  engine::GameObject* layer = world.Find("Canvas/Board/Layer" + std::to_string(code / 1000));
  for (int i = 0; layer && i < layer->childCount(); ++i) {
    engine::GameObject* tile = layer->GetChild(i);
    if (engine::Vec2::Distance(tile->localPosition(), at) < 0.01f) return tile->GetComponent<TileClick>();
  }
  return nullptr;
}

engine::PointerHit LevelScene::Press(TileClick& tile) {
  engine::Vec2 point = engine::PointerInput::CanvasPointOf(tile.gameObject());
  // The hit is taken before the frame runs, because the press may set the tile moving and a later
  // raycast would meet a different board.
  engine::PointerHit hit = engine::PointerInput::Raycast(world, point);
  world.System<engine::PointerInput>(engine::FramePhase::Input).Press(point);
  Step();
  return hit;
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

// Tries for up to 60 frames, one second at the default step, and fails the test if no free tile of
// the picture can be reached by then.
void LevelScene::PickTag(const std::string& tag) {
  // A tile flying to the bar may pass over the one wanted; a finger would
  // wait for it to pass, and so does this.
  for (int frame = 0; frame < 60; ++frame) {
    for (TileClick* tile : FreeTiles(tag)) {
      engine::Vec2 point = engine::PointerInput::CanvasPointOf(tile->gameObject());
      // Another object on top would receive the press, so this tile is passed over and the next
      // one of the picture is tried.
      if (engine::PointerInput::Raycast(world, point).receiver != &tile->gameObject()) continue;
      Press(*tile);
      EXPECT_NE(tile->currentState, TileState::origin) << "a press on a free tile of " << tag;
      Step(6);  // the bar takes the next tile 0.1 s after the last
      return;
    }
    Step();
  }
  ADD_FAILURE() << "no free tile of " << tag << " to press";
}

bool LevelScene::Settle(double maxSeconds) {
  return StepUntil(
      [this] {
        // An empty bar passes this loop, so only a running crush can hold it up.
        for (TileClick* tile : hand().TilesInBar()) {
          if (tile->currentState != TileState::inSlot) return false;
        }
        return hand().tilesToDestoryContainer->childCount() == 0;
      },
      maxSeconds);
}

bool LevelScene::CrushOneGroup() {
  // The counts are a copy, so the picks below can change the board without disturbing this loop,
  // which ends with the first picture that qualifies.
  for (const auto& [tag, count] : TagCounts()) {
    if (static_cast<int>(FreeTiles(tag).size()) < 3) continue;
    for (int i = 0; i < 3; ++i) PickTag(tag);
    return Settle();
  }
  return false;
}

// Recounts the bar before each pick and takes a picture it holds fewer than two of. With a, a, b
// in the bar another a is passed over, since a third would form a group, while a b or a new
// picture will do.
void LevelScene::FillBarWithoutGroup() {
  while (hand().TileCountInBar() < hand().availableSlotsCount) {
    std::map<std::string, int> inBar;
    for (const std::string& tag : BarTags()) ++inBar[tag];
    TileClick* next = nullptr;
    for (TileClick* tile : FreeTiles()) {
      if (inBar[tile->gameObject().tag()] < 2) {
        next = tile;
        break;
      }
    }
    if (!next) {
      ADD_FAILURE() << "the board has no tile that keeps the bar without a group";
      return;
    }
    // Picks by picture, so the tile pressed may be another free one with the same tag.
    PickTag(next->gameObject().tag());
  }
}

std::vector<std::string> LevelScene::Events(const std::string& name) const {
  std::vector<std::string> found;
  for (const auto& record : services.analytics.records()) {
    if (record.call == platform::RecordingAnalyticsBridge::Call::SendEvent && record.eventName == name) {
      found.push_back(record.jsonData);
    }
  }
  return found;
}

}  // namespace tritile::testing
