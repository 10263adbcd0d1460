#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/BoosterType.h"

namespace engine {
class DebugLog;
}

namespace tritile {

// Game-wide tuning values, the level numbering, and the few flags that carry
// news from one scene to the next within one run. The tuning values are
// compile-time constants. The run-time flags live in the one object a run of
// the game owns, so a new object is exactly a fresh program start: nothing
// here is ever saved.
class GlobalVariables {
 public:
  static constexpr std::string_view buildVersion = "8.3.3";
  static constexpr std::int32_t maxLevel = 1599;

  // Levels per city, indexed by city id; index 0 is "no city".
  static constexpr std::array<std::int32_t, 14> cityMaxLevel = {0,  10, 20, 30, 40, 50, 60,
                                                                70, 80, 90, 90, 90, 90, 90};
  static constexpr std::int32_t maxCityID = 13;

  // Win coins are drawn in [min, max): 5 to 18. Tile coins include both
  // bounds: 15 to 29.
  static constexpr std::int32_t minGameWinCoin = 5;
  static constexpr std::int32_t maxGameWinCoin = 19;
  static constexpr std::int32_t minTileCoin = 15;
  static constexpr std::int32_t maxTileCoin = 29;
  static constexpr std::int32_t piggyStageOneCoin = 300;
  static constexpr std::int32_t piggyStageTwoCoin = 450;

  static constexpr std::int32_t reviveByCoinAmount = 300;
  static constexpr std::int32_t boostByCoinAmount = 100;
  // Above maxLevel: the cat gift streak never advances.
  static constexpr std::int32_t catGiftStartLevel = 9999;

  // One list under three names; the position of a level in it picks its
  // cat frame.
  static constexpr std::array<std::int32_t, 12> catFrameLevels = {7,  13, 22, 31, 42, 49,
                                                                  59, 67, 77, 87, 95, 105};
  static constexpr const std::array<std::int32_t, 12>& unlockPhotoLevels = catFrameLevels;
  static constexpr const std::array<std::int32_t, 12>& progressBarCatIndicatorLevels =
      catFrameLevels;
  // Empty: no main level carries jigsaw pieces.
  static constexpr std::array<std::int32_t, 0> puzzleLevels = {};
  // Puzzles per puzzle stage; index 0 is "no stage".
  static constexpr std::array<std::int32_t, 13> levelsOfEachStage = {0,  6,  6,  16, 16, 16, 25,
                                                                     25, 25, 25, 25, 25, 25};

  static constexpr std::int32_t challengeLevelCoinCost = 50;
  static constexpr std::int32_t challengeUnlockLevel = 10;

  static constexpr std::int32_t tutorialLevelOfTileBomb = 5;
  static constexpr std::int32_t tutorialLevelOfPropeller = 11;
  // Above maxLevel: main levels get no gold bricks.
  static constexpr std::int32_t tutorialLevelOfGoldBrick = 9999;
  static constexpr std::int32_t tutorialLevelOfQuestionTile = 41;
  static constexpr std::int32_t tutorialLevelOfLightningTile = 61;
  static constexpr std::int32_t tutorialLevelOfUndo = 2;
  static constexpr std::int32_t tutorialLevelOfHint = 3;
  static constexpr std::int32_t tutorialLevelOfShuffle = 4;

  static constexpr std::int32_t pawCoinPerItem = 3;
  static constexpr std::int32_t dressUpAllDoneSceneID = 3;

  static_assert(maxCityID < static_cast<std::int32_t>(cityMaxLevel.size()));

  // Trace lines go to `debugLog`; without one they are dropped.
  explicit GlobalVariables(engine::DebugLog* debugLog = nullptr) : log(debugLog) {}

  // City 1 for every level outside the cities: up to 10 (also 0 and below)
  // and above the last city.
  static std::int32_t GetCityIDFromGlobalLevelID(std::int32_t globalLevelID);
  // Outside the cities the local number is the global one.
  static std::int32_t GetLocalLevelIDFromGlobalLevelID(std::int32_t globalLevelID);
  // Adds the levels of the cities before cityId; ids of 0 or less add
  // nothing and ids past the last city add all of them.
  static std::int32_t LocalLevelIDToGlobleLevelID(std::int32_t cityId, std::int32_t localLevelId);

  // Every analytics and advertising trace line of the game goes through here.
  void PrintZentuvaLog(std::string_view line) const;

  // Run-time state, each at its value at program start.
  // Unix seconds when the last interstitial closed.
  std::int32_t interstitialTimestamp = 1605052800;
  std::int32_t goldBrickCount = 0;
  std::int32_t goldBrickLevelId = 0;
  std::int32_t goldBrickLevelGain = 0;
  std::int32_t catGiftLevel = 0;
  BoosterType catGiftBoosterType = BoosterType::undo;
  std::int32_t catGiftBoosterCount = 0;
  std::int32_t catGiftHasLightningCount = 0;
  bool stopInterstitialAfterRewardVideo = false;
  // The first interstitial occasion after start is skipped.
  bool stopInterstitialWhenFirstEnterGame = true;
  // Debug override of the tile pictures of the next level; 0 = none.
  std::int32_t tempLevelTileTypes = 0;
  bool showHomeProgressPopup = false;
  bool challengeShowPinMove = false;
  std::int32_t dressUpActivePage = 1;
  std::int32_t homeScenePageID = 3;
  std::string albumTabState = "Bg";
  bool showBackToGameBtn = false;

 private:
  engine::DebugLog* log;
};

}  // namespace tritile
