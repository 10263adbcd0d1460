#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/DecodedLevel.h"

namespace tritile {

class GameManager;
class Hand;
class Languages;
class LevelMaps;
class SaveStore;
class TileClick;

// Builds the main level when the level scene starts: reads the level
// number, picks the theme and background, draws the special-tile quotas,
// composes a pool in which every picture occurs a multiple of three times,
// creates the tiles and flies the layers in, one every 0.3 s.
class LevelGenerator : public engine::Component {
 public:
  static constexpr int kLayerCount = 18;

  // Scene wiring.
  std::array<engine::Handle<engine::GameObject>, kLayerCount> tilesContainers;
  // The inactive holder of created tiles until they are placed.
  engine::Handle<engine::GameObject> tilePool;
  std::vector<engine::Handle<engine::GameObject>> catFrames;
  engine::Handle<engine::Image> backgroundImage;
  engine::Handle<engine::Text> topLevelText;
  engine::Handle<engine::Text> tempTextTileTypes;
  engine::Handle<LevelMaps> levelMapScript;
  engine::Handle<GameManager> gameManagerScript;
  engine::Handle<Hand> handScript;
  engine::Handle<Languages> languageScript;
  std::vector<int> tileTypesOfEachLevel;

  // Working state.
  int currentLevel = 1;
  int highestLevel = 0;
  int currentThemeId = 1;
  DecodedLevel layout;
  int levelPropellerCount = 0;
  int levelGoldBrickCount = 0;
  int levelLightningCount = 0;
  int levelCoinCount = 0;
  int levelBombCount = 0;
  int levelQuestionCount = 0;
  std::vector<engine::Prefab> activeTilePrefabs;
  // The special tiles' templates: fan bomb, gold brick, lightning.
  std::array<engine::Prefab, 3> specialPrefabs;
  // Every tile's template in the order the tiles are made, special tiles
  // first; they point into activeTilePrefabs and specialPrefabs.
  std::vector<const engine::Prefab*> allPrefabs;
  std::vector<engine::Handle<TileClick>> allTiles;
  std::array<engine::Vec2, 3> layerSpawnDirections{
      engine::Vec2{-3000, 0}, engine::Vec2{0, 1500}, engine::Vec2{1000, 0}};
  int DirectionIndex = 0;
  engine::Vec2 spawnPosition;
  engine::Vec2 layerTargetPosition;
  bool isLoadingLastLayerMap = false;
  // Why the level could not be built, when it could not.
  std::string buildError;

  void GameIsLoaded();
  int RandomPickTheme(int level);
  int RandomPickBg(int level);
  void PrepareTheTiles();
  // The picture count after the special-tile and loss deductions.
  int AdjustedPictureCount(int tableValue) const;

  std::string TypeName() const override { return "LevelGenerator"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  void BuildLevel();
  void DrawQuotas();
  void SetCatGiftCount();
  void SetGoldBrickCount();
  void PlaceMarkers();
  template <class T>
  void Shuffle(std::vector<T>& list);
  int Draw(int min, int max) const;
  engine::Coroutine NewGenerateLevelCo();
  void FlyIn(float dt);
  SaveStore& save() const;
};

}  // namespace tritile
