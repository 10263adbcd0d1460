/*
 * Runs the game's level scene for a test: it loads a level from the save, moves time forward in
 * fixed frames and plays by pressing points on the canvas. Components are looked up by their path
 * in the scene. Loading takes two frames, and hand-made tables go in between them. Crushing a
 * group and filling the bar are built from presses on free tiles and waits counted in frames.
 */
#include "level/play/LevelPlayFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "engine/input/PointerInput.h"
#include "foundation/ClockNow.h"
#include "foundation/FirstStartValues.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "level/LevelDebugPanel.h"
#include "level/LevelEndPanels.h"
#include "level/LevelGenerator.h"
#include "level/LevelMaps.h"
#include "level/TileClick.h"
#include "level/Timer.h"
#include "scenes/GameSetup.h"

namespace tritile::testing {

namespace {

// Throws with the path when the object or its component is not there, so a test stops with a
// reason instead of following a null pointer.
template <class T>
T& ComponentAt(const engine::World& world, const char* path) {
  engine::GameObject* object = world.Find(path);
  T* component = object ? object->GetComponent<T>() : nullptr;
  if (!component) throw std::runtime_error(std::string("no component at ") + path);
  return *component;
}

}  // namespace

HandMadeTables::HandMadeTables() {
  std::istringstream theme(
      "tritile-themes 1\n"
      "1 test emoji p01=a p02=b p03=c p04=d p05=e p06=f p07=g p08=h p09=i p10=j p11=k p12=l "
      "p13=m p14=n\n"
      "end 1\n");
  if (!themes.Load(theme).empty()) throw std::logic_error("the test theme does not load");
}

HandMadeTables& HandMadeTables::Level(int level, std::string layout, int pictures) {
  levels.SetLevel(level, std::move(layout), 0.0f);
  tileTypes.tileTypesOfEachLevel[static_cast<std::size_t>(level)] = pictures;
  return *this;
}

// A code holds the layer, a 3, the column and the row, with eight tiles to a row and 72 to a
// layer. Tile 0 is 1300, tile 9 is 1311, tile 71 is 1378, and tile 72 starts layer 2 with 2300.
std::string GridLayout(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    const int cell = i % 72;
    const int code = (1 + i / 72) * 1000 + 300 + (cell % 8) * 10 + cell / 8;
    if (!text.empty()) text += ",";
    text += std::to_string(code);
  }
  return text;
}

LevelPlay::LevelPlay(std::uint64_t seed) : services(seed), world(services.services()) {
  SetUpGame(world);
  FirstStartValues::WriteMissing(save(), ClockNow::Read(services.clock));
}

void LevelPlay::Load(int level) {
  save().SetInt("CurrentLevel", level);
  // The highest level is raised here and never lowered, so a replay is set up by saving a higher
  // one beforehand.
  if (save().GetInt("HighestLevel") < level) save().SetInt("HighestLevel", level);
  LoadAsSaved();
}

void LevelPlay::LoadAsSaved() {
  world.LoadScene("GameScene");
  Step();  // the scene is built at the end of this frame
  // The tables have to go in here: the frame before has built the scene, and the generator uses
  // them in the next one. With none given, the tables already in place stay.
  if (tables_) {
    LevelMaps::instance(world)->SetTables(tables_->levels, tables_->tileTypes, tables_->themes);
  }
  Step();  // the generator builds in its Start
}

void LevelPlay::LoadAndWait(int level) {
  Load(level);
  EXPECT_TRUE(UntilLoaded()) << "level " << level << " never finished flying in";
}

void LevelPlay::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves first, so code that reads it during the frame sees the time the frame ends
    // at.
    services.clock.Advance(kFrame);
    world.Step(kFrame);
  }
}

// Adding 0.5 rounds to the nearest frame; a product of 17.9999 would otherwise be cut to 17.
void LevelPlay::Seconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

// The condition is tested before a frame is stepped, so one that already holds costs no time, and
// once more after the last frame.
bool LevelPlay::StepUntil(const std::function<bool()>& done, double maxSeconds) {
  for (int frame = 0; frame < maxSeconds * 60; ++frame) {
    if (done()) return true;
    Step();
  }
  return done();
}

bool LevelPlay::UntilLoaded() {
  return StepUntil([this] { return game().gameState != GameState::loading; }, 15);
}

LevelGenerator& LevelPlay::generator() const {
  return ComponentAt<LevelGenerator>(world, "Canvas/Managers");
}
GameManager& LevelPlay::game() const { return ComponentAt<GameManager>(world, "Canvas/Managers"); }
Hand& LevelPlay::hand() const { return ComponentAt<Hand>(world, "Canvas/SlotBar"); }
Timer& LevelPlay::timer() const { return ComponentAt<Timer>(world, "Canvas/TopBar/StarTimer"); }
LevelEndPanels& LevelPlay::panels() const {
  return ComponentAt<LevelEndPanels>(world, "Canvas/EndPanels");
}

LevelDebugPanel& LevelPlay::debugPanel() const {
  GameManager& controller = game();
  if (auto* panel = controller.gameObject().GetComponent<LevelDebugPanel>()) return *panel;
  auto& panel = controller.gameObject().AddComponent<LevelDebugPanel>();
  panel.gameManagerScript = controller;
  return panel;
}

std::vector<TileClick*> LevelPlay::Tiles() const {
  std::vector<TileClick*> tiles;
  for (const auto& handle : game().allActiveTiles) {
    if (handle) tiles.push_back(handle.get());
  }
  return tiles;
}

std::vector<TileClick*> LevelPlay::FreeTiles(const std::string& tag) const {
  std::vector<TileClick*> free;
  for (TileClick* tile : Tiles()) {
    if (tile->isDisabled || tile->currentState != TileState::origin || tile->isTargeted) continue;
    if (!tag.empty() && tile->gameObject().tag() != tag) continue;
    free.push_back(tile);
  }
  return free;
}

std::map<std::string, int> LevelPlay::TagCounts() const {
  std::map<std::string, int> counts;
  for (TileClick* tile : Tiles()) ++counts[tile->gameObject().tag()];
  return counts;
}

std::vector<std::string> LevelPlay::BarTags() const {
  std::vector<std::string> tags;
  for (TileClick* tile : hand().TilesInBar()) tags.push_back(tile->gameObject().tag());
  return tags;
}

// Takes a layout code apart: 2133 is layer 2 with 1, 3 and 3. Tiles are matched by their present
// position, so one that has moved away is not found. The result is null then, and also when the
// layer does not exist.
TileClick* LevelPlay::TileAt(int code) const {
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

engine::PointerHit LevelPlay::Press(TileClick& tile) {
  engine::Vec2 point = engine::PointerInput::CanvasPointOf(tile.gameObject());
  // The hit is taken before the press, because the press and its frame can move the tile. It tells
  // what a press at that point meets.
  engine::PointerHit hit = engine::PointerInput::Raycast(world, point);
  world.System<engine::PointerInput>(engine::FramePhase::Input).Press(point);
  Step();
  return hit;
}

void LevelPlay::PickTag(const std::string& tag) {
  // A tile flying to the bar may pass over the one wanted; a finger would
  // wait for it to pass, and so does this.
  for (int frame = 0; frame < 60; ++frame) {
    for (TileClick* tile : FreeTiles(tag)) {
      engine::Vec2 point = engine::PointerInput::CanvasPointOf(tile->gameObject());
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

bool LevelPlay::Settle(double maxSeconds) {
  return StepUntil(
      [this] {
        for (TileClick* tile : hand().TilesInBar()) {
          if (tile->currentState != TileState::inSlot) return false;
        }
        // A bar at rest is not enough: this container has to be empty too, so that no tile is
        // still on its way out.
        return hand().tilesToDestoryContainer->childCount() == 0;
      },
      maxSeconds);
}

bool LevelPlay::CrushOneGroup() {
  // The counts are a sorted copy, so tags are tried in a fixed order and the presses do not
  // disturb the loop. False means that no tag has three free tiles or that the bar did not come to
  // rest in time.
  for (const auto& [tag, count] : TagCounts()) {
    if (static_cast<int>(FreeTiles(tag).size()) < 3) continue;
    for (int i = 0; i < 3; ++i) PickTag(tag);
    return Settle();
  }
  return false;
}

void LevelPlay::FillBarWithoutGroup() {
  while (hand().TileCountInBar() < hand().availableSlotsCount) {
    std::map<std::string, int> inBar;
    // Counted anew for each press. A tag with two tiles in the bar is passed over, since a third
    // would make a group.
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
    PickTag(next->gameObject().tag());
  }
}

}  // namespace tritile::testing
