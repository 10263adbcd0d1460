#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "boosters/HandSpecialTiles.h"
#include "boosters/SpecialButtons.h"
#include "economy/Shop.h"
#include "engine/World.h"
#include "foundation/SaveStore.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "level/TileClick.h"
#include "platform/headless/HeadlessServices.h"

namespace tritile::testing {

// The real level scene in a headless world, as the game sets it up, for a
// player who has seen every booster tutorial. Frames are 1/60 s unless a
// test asks for others; the fake clock moves with them.
class LevelScene {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit LevelScene(std::uint64_t seed = 5);

  // Saves the level as "CurrentLevel" (and "HighestLevel" at least that),
  // runs `setUp` on the save, loads the level scene and waits until the
  // layers have flown in.
  void Load(int level, const std::function<void(SaveStore&)>& setUp = {});
  void Step(int frames = 1, float dt = kFrame);
  bool StepUntil(const std::function<bool()>& done, double maxSeconds = 10);
  // A pointer press at the centre of the object, delivered in one frame.
  void Tap(const engine::GameObject& object);
  void TapButton(const std::string& path);

  GameManager& game() const;
  Hand& hand() const;
  SpecialButtons& buttons() const;
  HandSpecialTiles& special() const;
  Shop& shop() const;
  SaveStore& save() const { return *world.Get<SaveStore>(); }
  // The tiles not yet crushed, and those a player may pick now.
  std::vector<TileClick*> Tiles(const std::string& tag = {}) const;
  std::vector<TileClick*> FreeTiles(const std::string& tag = {}) const;
  // Every analytics event sent so far with that name, as JSON texts.
  std::vector<std::string> Events(const std::string& name) const;

  platform::HeadlessServices headless;
  engine::World world;
};

}  // namespace tritile::testing
