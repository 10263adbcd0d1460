/*
 * Turns the saved level number into a playable board. Start runs BuildLevel, which settles theme
 * and background, decodes the layout and has PrepareTheTiles create the shuffled tiles; a
 * coroutine then deals them from allTiles into the layer containers. Meanwhile Update eases those
 * containers into place and tells the game manager when the top one arrives. A LevelDataError ends
 * the build with a message in the top text. The random choices share one source, so adding,
 * dropping or moving a draw changes the results after it.
 */
#include "level/LevelGenerator.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ads/ZentuvaADs.h"
#include "engine/World.h"
#include "engine/services/Clock.h"
#include "engine/services/RandomSource.h"
#include "engine/services/ShuffleList.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "home/CatGiftRun.h"
#include "home/CatPhotoLevels.h"
#include "home/ChallengeTuning.h"
#include "level/GameManager.h"
#include "level/GoldBrickRun.h"
#include "level/Hand.h"
#include "level/LevelAnalytics.h"
#include "level/LevelDataError.h"
#include "level/LevelDebugRun.h"
#include "level/LevelMaps.h"
#include "level/LevelTexts.h"
#include "level/SpecialTileQuotas.h"
#include "level/TileBomb.h"
#include "level/TileClick.h"
#include "level/TileFactory.h"
#include "level/TilePlacement.h"
#include "level/UnlockQueries.h"
#include "presentation/tips/TutorialLevels.h"

namespace tritile {

namespace {

// A gold-brick tile's template by theme: two per theme for the first four
// themes, the crown and the water drop for every other theme.
engine::Prefab GoldBrickTemplate(int themeId, bool second) {
  static const char* const kNames[] = {"Fruit", "Japan", "Makeup", "Dessert"};
  if (themeId >= 1 && themeId <= 4) {
    // Theme 2 with second set gives "goldBrickJapan2", and the sprite key is the same name under
    // "tile/".
    std::string name = std::string("goldBrick") + kNames[themeId - 1] + (second ? "2" : "1");
    return TileFactory::GoldBrickTile(name, "tile/" + name);
  }
  std::string name = second ? "goldBrickWaterDrop" : "goldBrickCrown";
  return TileFactory::GoldBrickTile(name, "tile/" + name);
}

// The quota draws come from the game's random source, in the order asked.
class GameChances final : public SpecialTileChances {
 public:
  explicit GameChances(engine::RandomSource& source) : random(source) {}
  // The upper bound has to be exclusive, since the generator uses the same Range call to index
  // vectors with their size as max.
  int Count(int min, int max) override { return random.Range(min, max); }
  // The Percent argument has no effect on the number drawn.
  int Draw(Percent) override { return random.Range(0, 100); }

 private:
  engine::RandomSource& random;
};

}  // namespace

SaveStore& LevelGenerator::save() const { return *world().Get<SaveStore>(); }

int LevelGenerator::Draw(int min, int max) const { return world().services().random->Range(min, max); }

// Reorders the list in place and uses up numbers from the shared random source, so its position
// among the other draws matters.
template <class T>
void LevelGenerator::Shuffle(std::vector<T>& list) {
  engine::ShuffleList(list, *world().services().random);
}

void LevelGenerator::Start() {
  // The level table is the run's shared instance when the scene names none.
  if (!levelMapScript) levelMapScript = LevelMaps::instance(world());
  const bool layersWired = std::all_of(tilesContainers.begin(), tilesContainers.end(),
                                       [](const auto& layer) { return static_cast<bool>(layer); });
  CheckWired({{"tilesContainers", layersWired},
              {"tilePool", bool(tilePool)},
              {"catFrames", !catFrames.empty()},
              {"backgroundImage", bool(backgroundImage)},
              {"topLevelText", bool(topLevelText)},
              {"tempTextTileTypes", bool(tempTextTileTypes)},
              {"gameManagerScript", bool(gameManagerScript)},
              {"handScript", bool(handScript)},
              {"languageScript", bool(languageScript)}});
  try {
    BuildLevel();
  } catch (const LevelDataError& error) {
    // The one raised error of the game: the level is not built, and the
    // player is told why instead of facing a board that cannot be cleared.
    buildError = error.what();
    // Messages that already name the level stay as they are, such as "Level 12 has no layout". The
    // decoder's "Total tile count: 100 can't be divided by 3!" has no such start and becomes
    // "Level 12: Total tile count: 100 can't be divided by 3!".
    if (buildError.rfind("Level ", 0) != 0) {
      buildError = "Level " + std::to_string(error.Level()) + ": " + buildError;
    }
    world().Log("[Error] " + buildError);
    if (topLevelText) topLevelText->SetText(buildError);
  }
}

void LevelGenerator::BuildLevel() {
  layout = DecodedLevel{};
  SaveStore& s = save();
  // A missing key gives level 1, a saved 0 is raised to 1, and a number past the last level falls
  // back to the last.
  currentLevel = std::clamp(s.GetInt(keys::CurrentLevel, 1), 1, GlobalVariables::maxLevel);
  // The level played is the level saved: the win, the stars and the next
  // level all read "CurrentLevel" again.
  if (s.GetInt(keys::CurrentLevel, 1) != currentLevel) s.SetInt(keys::CurrentLevel, currentLevel);
  highestLevel = s.GetInt(keys::HighestLevel, 0);
  if (auto* clock = world().services().clock) {
    s.SetInt(keys::levelStartTime, clock->UtcSeconds());
  }
  if (topLevelText) topLevelText->SetText(LevelCaption(languageScript.get(), currentLevel));

  // Holds for levels ending in 1, such as 41, once they are more than five past the challenge
  // unlock level. The refresh comes before the theme and background picks because those read the
  // saved unlock states.
  if (currentLevel > ChallengeTuning::challengeUnlockLevel + 5 && currentLevel % 10 == 1) {
    RefreshUnlocksForLevel(world(), currentLevel);
    // A challenge run that has gone past its fifth level starts over at 1.
    if (s.GetInt(keys::ChallengeCurrentLevel) > 5) {
      s.SetInt(keys::ChallengeCurrentLevel, 1);
      s.SetInt(keys::ChallengePaidLevel, 2);
    }
  }

  // The pick may use up a saved one-time choice, so it is made once here and its result is stored
  // for later readers.
  s.SetInt(keys::CurrentThemeID, RandomPickTheme(currentLevel));
  currentThemeId = s.GetInt(keys::CurrentThemeID, 1);
  s.SetInt(keys::CurrentBgID, RandomPickBg(currentLevel));
  if (backgroundImage) backgroundImage->SetSprite(BackgroundSprite(world(), s.GetInt(keys::CurrentBgID, 1)));

  const auto& frames = CatPhotoLevels::catFrameLevels;
  // Both lengths bound the loop, because the scene may hold fewer frames than the table lists.
  for (std::size_t i = 0; i < frames.size() && i < catFrames.size(); ++i) {
    if (frames[i] == currentLevel && catFrames[i]) catFrames[i]->SetActive(true);
  }

  layerSpawnDirections = {engine::Vec2{-3000, 0}, engine::Vec2{0, 1500}, engine::Vec2{1000, 0}};
  // NewGenerateLevelCo uses this both to count layers and to index containers, so it has to start
  // at 0 for each build.
  DirectionIndex = 0;
  isLoadingLastLayerMap = false;
  layerTargetPosition = {0, 0};

  std::string way = "restart";
  // Only the first entry to a level beyond the highest one entered counts as "new"; a retry or a
  // return to an older level is sent as "restart".
  if (s.GetInt(keys::HighestEnteredLevel) < currentLevel) {
    s.SetInt(keys::HighestEnteredLevel, currentLevel);
    way = "new";
  }
  SendLevelStart(world(), currentLevel, s.GetInt(keys::CurrentBgID), currentThemeId, way);

  if (!levelMapScript) throw LevelDataError(currentLevel, "The level table is not loaded");
  layout = levelMapScript->ParseMapStrByLayers(currentLevel);
  // The tiles must exist before the coroutine starts dealing them. If this throws, neither the
  // coroutine nor the ad call below is reached.
  PrepareTheTiles();
  StartCoroutine(NewGenerateLevelCo());

  // "PreviousLevel" is the level just left: the same or a higher one means
  // the player plays this level again after losing it.
  if (ZentuvaADs* ads = ZentuvaADs::Instance(world())) {
    ads->TriggerInterstitialAd(s.GetInt(keys::PreviousLevel) >= currentLevel
                                   ? InterstitialType::interstitial_game_lose
                                   : InterstitialType::interstitial_enter_game_scene);
  }
}

// Levels 1 to 4 have fixed themes and leave a saved next theme untouched. From level 5 that saved
// choice wins and is reset to 0, so it serves one level. Otherwise one of the themes with status 2
// is drawn, and theme 1 stands in when there are none.
int LevelGenerator::RandomPickTheme(int level) {
  if (level == 1) return 1;
  if (level == 2 || level == 4) return 2;
  if (level == 3) return 3;
  SaveStore& s = save();
  if (int next = s.GetInt(keys::NextLevelThemeID); next != 0) {
    s.SetInt(keys::NextLevelThemeID, 0);
    return next;
  }
  std::vector<int> unlocked;
  // The highest number is left out: a picture count of 10 checks themes 1 to 9.
  for (int n = 1; n <= ThemePictureCount(world()) - 1; ++n) {
    if (s.GetInt(keys::ThemeStatus(n)) == 2) unlocked.push_back(n);
  }
  if (unlocked.empty()) return 1;
  return unlocked[static_cast<std::size_t>(Draw(0, static_cast<int>(unlocked.size())))];
}

// Follows the same steps as RandomPickTheme but with its own saved choice and its own draw, so
// theme and background can differ from level 5 on.
int LevelGenerator::RandomPickBg(int level) {
  if (level == 1) return 1;
  if (level == 2 || level == 4) return 2;
  if (level == 3) return 3;
  SaveStore& s = save();
  if (int next = s.GetInt(keys::NextLevelBgID); next != 0) {
    s.SetInt(keys::NextLevelBgID, 0);
    return next;
  }
  std::vector<int> unlocked;
  for (int n = 1; n <= BackgroundPictureCount(world()) - 1; ++n) {
    if (s.GetInt(keys::BgStatus(n)) == 2) unlocked.push_back(n);
  }
  if (unlocked.empty()) return 1;
  return unlocked[static_cast<std::size_t>(Draw(0, static_cast<int>(unlocked.size())))];
}

// Needs the decoded layout, because the tile count goes into the quotas. The cat gift adds to the
// drawn counts, so it has to come after they are assigned.
void LevelGenerator::DrawQuotas() {
  GameChances chances(*world().services().random);
  const int bombLevel = save().GetInt(keys::HighestLevelWithBomb);
  const SpecialTileQuotas quotas =
      SpecialTileQuotas::Draw({currentLevel, highestLevel, layout.totalTileCount, bombLevel}, chances);
  if (quotas.bombsDrawnByChance) save().SetInt(keys::HighestLevelWithBomb, currentLevel);
  // Cleared here because SetGoldBrickCount returns early on levels without gold bricks and would
  // leave the old count.
  levelGoldBrickCount = 0;
  levelCoinCount = quotas.coins;
  levelBombCount = quotas.bombs;
  levelPropellerCount = quotas.fanBombs;
  levelQuestionCount = quotas.questionTiles;
  levelLightningCount = quotas.lightningTiles;
  SetCatGiftCount();
  SetGoldBrickCount();
}

void LevelGenerator::SetCatGiftCount() {
  CatGiftRun& g = *world().Get<CatGiftRun>();
  // Both gift counts start from zero so that nothing carries over from the level before. The tiles
  // a gift adds come in threes, which leaves the pool's remainder by three unchanged.
  g.catGiftBoosterCount = 0;
  g.catGiftHasLightningCount = 0;
  const int gift = g.catGiftLevel;
  if (gift <= 0) return;
  if (gift == 1) {
    levelPropellerCount += 3;
  } else if (gift == 2) {
    if (currentLevel <= 60) {
      levelPropellerCount += 3;
      int r = Draw(0, 100);
      // Draws 0 to 32 give undo, 33 to 65 hint and 66 to 99 shuffle, so 33, 33 and 34 in a
      // hundred.
      g.catGiftBoosterType = r <= 32 ? BoosterType::undo : r < 66 ? BoosterType::hint : BoosterType::shuffle;
      g.catGiftBoosterCount = 1;
    } else {
      levelLightningCount += 3;
      g.catGiftHasLightningCount = 3;
    }
  } else if (currentLevel <= 60) {
    levelPropellerCount += 6;
  } else {
    levelPropellerCount += 3;
    levelLightningCount += 3;
    g.catGiftHasLightningCount = 2;
  }
}

void LevelGenerator::SetGoldBrickCount() {
  GoldBrickRun& g = *world().Get<GoldBrickRun>();
  // Gold bricks appear only on odd levels, from their tutorial level on, and not on a replay below
  // the highest level.
  if (currentLevel < highestLevel || currentLevel < TutorialLevels::tutorialLevelOfGoldBrick ||
      currentLevel % 2 == 0) {
    return;
  }
  // The count is kept with its level number, so a retry gets the same number of gold bricks
  // instead of a new draw.
  if (currentLevel != g.goldBrickLevelId) {
    int count;
    if (currentLevel == 31) {
      count = 9;
    } else if (currentLevel == 27) {
      count = 6;
    } else if (layout.totalTileCount > 60) {
      int r = Draw(0, 100);
      // Larger boards get 9 in 40 draws of a hundred, and 3, 6 or 12 in 20 each.
      count = r < 40 ? 9 : r < 60 ? 3 : r < 80 ? 6 : 12;
    } else {
      count = Draw(0, 100) < 50 ? 3 : 6;
    }
    g.goldBrickCount = count;
    g.goldBrickLevelId = currentLevel;
  }
  levelGoldBrickCount = g.goldBrickCount;
}

// Each kind of special tile present takes one picture away, and repeated losses take one or two
// more. A table value of 10 with propellers, lightning and four losses gives 10 - 1 - 1 - 2 = 6.
// Fewer pictures mean more triples of the same one.
int LevelGenerator::AdjustedPictureCount(int tableValue) const {
  int t = tableValue;
  if (levelPropellerCount > 0) --t;
  if (levelGoldBrickCount > 0) --t;
  if (levelLightningCount > 0) --t;
  int losses = save().GetInt(keys::CurrentLevelLostTimes);
  if (losses >= 4) {
    t -= 2;
  } else if (losses >= 2) {
    t -= 1;
  }
  // A result of 3 stays 3; anything lower, negative values included, becomes 2.
  return t < 3 ? 2 : t;
}

void LevelGenerator::PrepareTheTiles() {
  layout.bottomCenterY += levelMapScript->CentreCorrection(currentLevel);

  const TileThemes::Theme& theme = levelMapScript->themes().ThemeOrFruit(currentThemeId);
  activeTilePrefabs.clear();
  activeTilePrefabs.reserve(theme.pictures.size());
  for (const auto& picture : theme.pictures) {
    activeTilePrefabs.push_back(TileFactory::Tile(picture.name, TileThemes::SpriteKey(theme, picture)));
  }
  // Shuffled before any pointer into the vector is taken. The first t entries used below are
  // thereby a random choice from the theme, and the vector must not change again while allPrefabs
  // points into it.
  Shuffle(activeTilePrefabs);
  DrawQuotas();

  allPrefabs.clear();
  allPrefabs.reserve(static_cast<std::size_t>(std::max(0, layout.totalTileCount)) + 3);
  // The template is made once and shared by the whole group, so the gold bricks of a level look
  // alike and cost a single draw. A count of zero makes no template and no draw.
  auto addSpecials = [&](engine::Prefab& slot, int count, auto make) {
    if (count <= 0) return;
    slot = make();
    for (int i = 0; i < count; ++i) allPrefabs.push_back(&slot);
  };
  addSpecials(specialPrefabs[0], levelPropellerCount, [] { return TileFactory::FanBombTile(); });
  addSpecials(specialPrefabs[1], levelGoldBrickCount,
              [&] { return GoldBrickTemplate(currentThemeId, Draw(0, 2) == 1); });
  addSpecials(specialPrefabs[2], levelLightningCount, [] { return TileFactory::LightningTile(); });

  LevelDebugRun& g = *world().Get<LevelDebugRun>();
  if (tileTypesOfEachLevel.empty()) tileTypesOfEachLevel = levelMapScript->tileTypesOfEachLevel();
  if (currentLevel >= static_cast<int>(tileTypesOfEachLevel.size())) {
    // Levels past the end of the table get a value of 3.
    tileTypesOfEachLevel.resize(static_cast<std::size_t>(currentLevel) + 1, 3);
  }
  // The override is used up here, but its value stays in this component's copy of the table.
  if (g.tempLevelTileTypes > 0) {
    tileTypesOfEachLevel[static_cast<std::size_t>(currentLevel)] = g.tempLevelTileTypes;
    g.tempLevelTileTypes = 0;
  }
  const int tableValue = tileTypesOfEachLevel[static_cast<std::size_t>(currentLevel)];
  int t = AdjustedPictureCount(tableValue);
  if (tempTextTileTypes) {
    tempTextTileTypes->SetText("P:" + std::to_string(levelPropellerCount) + "-Q:" +
                               std::to_string(levelQuestionCount) + "-L:" +
                               std::to_string(levelLightningCount) + "-G:" +
                               std::to_string(levelGoldBrickCount) + " " + std::to_string(t) + "/" +
                               std::to_string(tableValue) + "/" +
                               std::to_string(layout.totalTileCount));
  }

  const int specials = static_cast<int>(allPrefabs.size());
  // The loops below index activeTilePrefabs up to t - 1, so a larger t would read past its end.
  if (t > static_cast<int>(activeTilePrefabs.size())) {
    throw LevelDataError(currentLevel, "Level " + std::to_string(currentLevel) + " needs " +
                                           std::to_string(t) + " pictures but theme " +
                                           std::to_string(currentThemeId) + " has " +
                                           std::to_string(activeTilePrefabs.size()));
  }
  // With 60 places and 6 special tiles, 18 pictures fit exactly (6 + 54), while 19 would need 63
  // and are refused.
  if (specials + 3 * t > layout.totalTileCount) {
    // More tiles than places: the surplus could never be placed and the level
    // never cleared, so it is refused with a reason.
    throw LevelDataError(currentLevel,
                         "Level " + std::to_string(currentLevel) + " has " +
                             std::to_string(layout.totalTileCount) + " places but needs " +
                             std::to_string(specials + 3 * t) + " tiles (" +
                             std::to_string(specials) + " special tiles and " + std::to_string(t) +
                             " pictures of three)");
  }
  for (int i = 0; i < t; ++i) {
    for (int k = 0; k < 3; ++k) allPrefabs.push_back(&activeTilePrefabs[static_cast<std::size_t>(i)]);
  }
  // The free places are filled with triples of pictures already in play. With 60 places, 6 special
  // tiles and 10 pictures the pool starts at 36 and takes 8 more triples. It meets the total
  // exactly only if the special tiles are a multiple of three, as the decoded layout is.
  while (static_cast<int>(allPrefabs.size()) < layout.totalTileCount) {
    int m = Draw(0, t);
    for (int k = 0; k < 3; ++k) allPrefabs.push_back(&activeTilePrefabs[static_cast<std::size_t>(m)]);
  }

  allTiles.clear();
  allTiles.reserve(allPrefabs.size());
  for (const engine::Prefab* prefab : allPrefabs) {
    engine::GameObject& object = world().Instantiate(*prefab, tilePool.get());
    TileClick* tile = object.GetComponent<TileClick>();
    tile->handScript = handScript;
    tile->gameManagerScript = gameManagerScript;
    allTiles.emplace_back(tile);
  }

  // The markers go by position in allTiles, which still matches allPrefabs, so they must be placed
  // before the shuffle scatters the tiles.
  PlaceMarkers();
  Shuffle(allTiles);
  // Handed over before the coroutine starts, because that takes the tiles out of allTiles one by
  // one.
  if (gameManagerScript) gameManagerScript->allActiveTiles = allTiles;
}

// Skips the special tiles at the front and gives each following tile at most one marker: coins
// first, then bombs, then questions. With 6 special tiles, 3 coins and 2 bombs, tiles 6 to 8 get
// coins and 9 and 10 bombs. Markers left over when the tiles run out are dropped.
void LevelGenerator::PlaceMarkers() {
  int coins = levelCoinCount;
  int bombs = levelBombCount;
  int questions = levelQuestionCount;
  std::size_t first = static_cast<std::size_t>(levelGoldBrickCount + levelPropellerCount +
                                               levelLightningCount);
  for (std::size_t i = first; i < allTiles.size(); ++i) {
    TileClick& tile = *allTiles[i];
    if (coins > 0) {
      if (engine::GameObject* coin = TileFactory::EnsureCoinPart(tile)) coin->SetActive(true);
      --coins;
    } else if (bombs > 0) {
      if (TileBomb* bomb = TileFactory::EnsureBombPart(tile); bomb && bomb->marker) bomb->marker->SetActive(true);
      --bombs;
    } else if (questions > 0) {
      tile.AddQuestionSkin();
      --questions;
    }
  }
}

engine::Coroutine LevelGenerator::NewGenerateLevelCo() {
  co_await engine::Wait(0.1f);
  for (std::size_t i = 0; i < layout.allActiveLayerCords.size(); ++i) {
    const float centre = layout.bottomCenterY;
    // The start positions repeat every three layers, so the fourth comes from the same place as
    // the first.
    spawnPosition = layerSpawnDirections[static_cast<std::size_t>(DirectionIndex % 3)];
    engine::GameObject* container = tilesContainers[i].get();
    for (int value : layout.allActiveLayerCords[i]) {
      if (allTiles.empty()) break;
      engine::Handle<TileClick> tile = allTiles.back();
      allTiles.pop_back();
      // The tile is already off the list here, so a skipped one leaves its place empty.
      if (!tile || !container) continue;
      engine::GameObject& object = tile->gameObject();
      // The decoder has removed the layer from the value, leaving up to three digits: 345 is
      // passed as 3, 4 and 5, of which 4 is the column and 5 the row.
      object.SetLocalPosition(LevelMaps::GenerateTileNew(value / 100, value % 100 / 10, value % 10, centre));
      object.SetLayer(8 + DirectionIndex);
      object.SetParent(container, false);
      object.SetAsLastSibling();
    }
    if (engine::GameObject* moving = tilesContainers[static_cast<std::size_t>(DirectionIndex)].get()) {
      // Moving the container carries its tiles along; FlyIn then brings it back to the target.
      moving->SetLocalPosition(spawnPosition);
    }
    ++DirectionIndex;
    // With four layers this turns true once the fourth is at its start position, which lets FlyIn
    // test for arrival.
    if (DirectionIndex == layout.totalLayers) isLoadingLastLayerMap = true;
    co_await engine::Wait(0.3f);
  }
}

void LevelGenerator::Update(float dt) {
  if (gameManagerScript && gameManagerScript->gameState == GameState::loading) FlyIn(dt);
}

void LevelGenerator::FlyIn(float dt) {
  const int layers = std::min(layout.totalLayers, kLayerCount);
  for (int i = 0; i < layers; ++i) {
    engine::GameObject* container = tilesContainers[static_cast<std::size_t>(i)].get();
    if (!container) continue;
    engine::Vec2 p = container->localPosition();
    if (engine::Vec2::Distance(p, layerTargetPosition) > 0.01f) {
      // Each frame covers a share of the remaining distance: at dt 0.02 that is a fifth, so 1000
      // becomes 800, then 640. The cap of 1 keeps a slow frame from overshooting.
      container->SetLocalPosition(engine::Vec2::Lerp(p, layerTargetPosition, std::min(1.0f, dt * 10)));
    }
  }
  engine::GameObject* top = tilesContainers[static_cast<std::size_t>(layers - 1)].get();
  // Without the flag, a top container resting at the target before its turn would end the loading
  // too soon. The limit of 1.0 is looser than the 0.01 above because the easing slows as it gets
  // near.
  if (isLoadingLastLayerMap && top &&
      engine::Vec2::Distance(top->localPosition(), layerTargetPosition) <= 1.0f) {
    GameIsLoaded();
  }
}

void LevelGenerator::GameIsLoaded() {
  // FlyIn can call this on every frame until gameState leaves loading, which is what stops Update.
  if (gameManagerScript) gameManagerScript->LevelLoaded();
}

void LevelGenerator::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["currentLevel"] = currentLevel;
  fields["currentThemeId"] = currentThemeId;
  fields["totalTileCount"] = layout.totalTileCount;
  fields["totalLayers"] = layout.totalLayers;
  fields["levelCoinCount"] = levelCoinCount;
  fields["levelBombCount"] = levelBombCount;
  fields["levelPropellerCount"] = levelPropellerCount;
  fields["levelQuestionCount"] = levelQuestionCount;
  fields["levelLightningCount"] = levelLightningCount;
  fields["buildError"] = buildError;
}

}  // namespace tritile
