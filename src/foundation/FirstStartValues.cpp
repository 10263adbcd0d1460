#include "foundation/FirstStartValues.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/DateTimeText.h"
#include "foundation/DressUpKeys.h"
#include "foundation/GlobalVariables.h"

namespace tritile {

namespace {

struct IntValue {
  std::string_view key;
  std::int32_t value;
};

struct TextValue {
  std::string_view key;
  std::string_view value;
};

constexpr IntValue kInts[] = {
    {"CurrentLevel", 1},
    {"HighestLevel", 1},
    {"HighestEnteredLevel", 1},
    {"UndoCount", 3},
    {"HintCount", 3},
    {"ShuffleCount", 3},
    {"Coins", 100},
    {"CoinsInBank", 0},
    {"GameWinStars", 0},
    {"treasureBoxTimestamp", 1605052800},
    {"treasureBoxCoins", 10},
    {"CurrentLevelLostTimes", 0},
    {"HighestLevelWithBomb", 0},
    {"PreviousLevel", 1},
    {"levelStartTime", 0},
    {"userOnlineSec", 0},
    {"userTotoalSessions", 1},
    {"CurrentBgID", 1},
    {"CurrentThemeID", 1},
    {"Bg1Status", 2},
    {"Bg2Status", 2},
    {"Bg3Status", 2},
    {"Theme1Status", 2},
    {"Theme2Status", 2},
    {"Theme3Status", 2},
    {"AlbumNewTagThemeID", 0},
    {"NextLevelThemeID", 0},
    {"AlbumNewTagBgID", 0},
    {"NextLevelBgID", 0},
    {"BonusLevelNewBest", 0},
    {"ChallengeCurrentLevel", 1},
    {"ChallengePaidLevel", 2},
    {"DailyRewardHighestDays", 1},
    {"DailyRewardClaimedDays", 0},
    {"GoldBrickStageCount", 0},
    {"GoldBrickStageID", 1},
    {"ShowedTutorial", 0},
    {"PawCoinCount", 2},
    {"MakeUpSceneID", 1},
};

constexpr TextValue kTexts[] = {
    {"SFX", "on"},
    {"Music", "on"},
    {"treasureBoxBooster", ""},
    {"userRegisterVersion", GlobalVariables::buildVersion},
    {"Sent_online_41_min_day_1", "no"},
    {"DayNightMode", "Day"},
    {"ChallengeLevelTutorialShowed", "no"},
    {"ChallengeUnlocked", "no"},
    {"FirstRatingPopupShowed", "no"},
    {"UserRated", "no"},
    {"MakeUpTutorialShowed", "no"},
    {"MakeUpCityTipShowed", "no"},
};

void WriteIntIfMissing(SaveStore& save, std::string_view key, std::int32_t value) {
  if (!save.HasKey(key)) save.SetInt(key, value);
}

void WriteTextIfMissing(SaveStore& save, std::string_view key, std::string_view value) {
  if (!save.HasKey(key)) save.SetString(key, value);
}

}  // namespace

void FirstStartValues::WriteMissing(SaveStore& save, const ClockNow& now) {
  for (const auto& [key, value] : kInts) WriteIntIfMissing(save, key, value);
  for (const auto key : DressUpKeys::paris) WriteIntIfMissing(save, key, 0);
  for (const auto key : DressUpKeys::hawaii) WriteIntIfMissing(save, key, 0);
  for (const auto& [key, value] : kTexts) WriteTextIfMissing(save, key, value);

  // Saved integers are 32-bit: this wraps in January 2038, like every
  // other Unix-seconds key of the save.
  WriteIntIfMissing(save, "userFirstOpenTimestamp", static_cast<std::int32_t>(now.utcSeconds));
  WriteTextIfMissing(save, "LastOpenDate", FormatDate(now.local));
  WriteTextIfMissing(save, "GoldBrickDateTime", FormatDateTime(now.local));
}

}  // namespace tritile
