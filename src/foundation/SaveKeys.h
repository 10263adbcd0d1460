#pragma once

#include <array>
#include <span>
#include <vector>

#include "foundation/BoosterType.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveKey.h"

namespace tritile {

// Every key of the saved progress, with its kind and first-start value. The
// game names a key only through this catalogue:
//   save.GetInt(keys::CurrentLevel), save.SetString(keys::Curtain(3), "off")
namespace keys {

// --- Fixed integer keys ------------------------------------------------------
inline constexpr IntKey CurrentLevel{"CurrentLevel", 1};
inline constexpr IntKey HighestLevel{"HighestLevel", 1};
inline constexpr IntKey HighestEnteredLevel{"HighestEnteredLevel", 1};
inline constexpr IntKey PreviousLevel{"PreviousLevel", 1};
inline constexpr IntKey CurrentLevelLostTimes{"CurrentLevelLostTimes", 0};
inline constexpr IntKey HighestLevelWithBomb{"HighestLevelWithBomb", 0};
inline constexpr IntKey GameWinStars{"GameWinStars", 0};
inline constexpr IntKey Coins{"Coins", 100};
inline constexpr IntKey CoinsInBank{"CoinsInBank", 0};
inline constexpr IntKey PawCoinCount{"PawCoinCount", 2};
inline constexpr IntKey UndoCount{"UndoCount", 3};
inline constexpr IntKey HintCount{"HintCount", 3};
inline constexpr IntKey ShuffleCount{"ShuffleCount", 3};
inline constexpr IntKey ShowedTutorial{"ShowedTutorial", 0};
inline constexpr IntKey CurrentBgID{"CurrentBgID", 1};
inline constexpr IntKey CurrentThemeID{"CurrentThemeID", 1};
inline constexpr IntKey NextLevelBgID{"NextLevelBgID", 0};
inline constexpr IntKey NextLevelThemeID{"NextLevelThemeID", 0};
inline constexpr IntKey AlbumNewTagBgID{"AlbumNewTagBgID", 0};
inline constexpr IntKey AlbumNewTagThemeID{"AlbumNewTagThemeID", 0};
inline constexpr IntKey treasureBoxCoins{"treasureBoxCoins", 10};
// 1 while the prepared treasure reward was paid for by its ad and not yet
// claimed: a game closed in between offers the claim again.
inline constexpr IntKey treasureBoxEarned{"treasureBoxEarned"};
inline constexpr IntKey DailyRewardHighestDays{"DailyRewardHighestDays", 1};
inline constexpr IntKey DailyRewardClaimedDays{"DailyRewardClaimedDays", 0};
inline constexpr IntKey DailyRewardAdvanceDay{"DailyRewardAdvanceDay"};
inline constexpr IntKey GoldBrickStageID{"GoldBrickStageID", 1};
inline constexpr IntKey GoldBrickStageCount{"GoldBrickStageCount", 0};
inline constexpr IntKey BonusLevelNewBest{"BonusLevelNewBest", 0};
inline constexpr IntKey ChallengeCurrentLevel{"ChallengeCurrentLevel", 1};
inline constexpr IntKey ChallengePaidLevel{"ChallengePaidLevel", 2};
inline constexpr IntKey MakeUpSceneID{"MakeUpSceneID", 1};
inline constexpr IntKey userOnlineSec{"userOnlineSec", 0};
inline constexpr IntKey userTotoalSessions{"userTotoalSessions", 1};

// --- Fixed time keys: Unix seconds ------------------------------------------
// When the current main level started.
inline constexpr TimeKey levelStartTime{"levelStartTime", 0};
// When the treasure box last paid.
inline constexpr TimeKey treasureBoxTimestamp{"treasureBoxTimestamp", 1605052800};
// First value: the moment of the first start (FirstStartValues).
inline constexpr TimeKey userFirstOpenTimestamp{"userFirstOpenTimestamp"};

// --- Fixed text keys ---------------------------------------------------------
inline constexpr TextKey SFX{"SFX", "on"};
inline constexpr TextKey Music{"Music", "on"};
inline constexpr TextKey treasureBoxBooster{"treasureBoxBooster", ""};
inline constexpr TextKey userRegisterVersion{"userRegisterVersion", GlobalVariables::buildVersion};
inline constexpr TextKey Sent_online_41_min_day_1{"Sent_online_41_min_day_1", "no"};
inline constexpr TextKey DayNightMode{"DayNightMode", "Day"};
inline constexpr TextKey ChallengeLevelTutorialShowed{"ChallengeLevelTutorialShowed", "no"};
inline constexpr TextKey ChallengeUnlocked{"ChallengeUnlocked", "no"};
inline constexpr TextKey FirstRatingPopupShowed{"FirstRatingPopupShowed", "no"};
inline constexpr TextKey UserRated{"UserRated", "no"};
inline constexpr TextKey MakeUpTutorialShowed{"MakeUpTutorialShowed", "no"};
inline constexpr TextKey MakeUpCityTipShowed{"MakeUpCityTipShowed", "no"};
// First values: today's local date and the local date and time of the first
// start (FirstStartValues).
inline constexpr TextKey LastOpenDate{"LastOpenDate"};
inline constexpr TextKey GoldBrickDateTime{"GoldBrickDateTime"};

// Every fixed key above, for the first start and the catalogue's own checks.
inline constexpr std::array fixedInts = {
    CurrentLevel,
    HighestLevel,
    HighestEnteredLevel,
    PreviousLevel,
    CurrentLevelLostTimes,
    HighestLevelWithBomb,
    GameWinStars,
    Coins,
    CoinsInBank,
    PawCoinCount,
    UndoCount,
    HintCount,
    ShuffleCount,
    ShowedTutorial,
    CurrentBgID,
    CurrentThemeID,
    NextLevelBgID,
    NextLevelThemeID,
    AlbumNewTagBgID,
    AlbumNewTagThemeID,
    treasureBoxCoins,
    treasureBoxEarned,
    DailyRewardHighestDays,
    DailyRewardClaimedDays,
    DailyRewardAdvanceDay,
    GoldBrickStageID,
    GoldBrickStageCount,
    BonusLevelNewBest,
    ChallengeCurrentLevel,
    ChallengePaidLevel,
    MakeUpSceneID,
    userOnlineSec,
    userTotoalSessions,
};
inline constexpr std::array fixedTimes = {
    levelStartTime,
    treasureBoxTimestamp,
    userFirstOpenTimestamp,
};
inline constexpr std::array fixedTexts = {
    SFX,
    Music,
    treasureBoxBooster,
    userRegisterVersion,
    Sent_online_41_min_day_1,
    DayNightMode,
    ChallengeLevelTutorialShowed,
    ChallengeUnlocked,
    FirstRatingPopupShowed,
    UserRated,
    MakeUpTutorialShowed,
    MakeUpCityTipShowed,
    LastOpenDate,
    GoldBrickDateTime,
};

// --- Composed keys -----------------------------------------------------------
// The stock of a booster: "UndoCount", "HintCount" or "ShuffleCount".
IntKey BoosterCount(BoosterType type);
// Best star count of main level n, 0 to 3.
IntKey LevelStars(int level);
// Background / tile theme n: 0 locked, 2 unlocked and on, 3 unlocked and
// off. The first three start unlocked.
IntKey BgStatus(int id);
IntKey ThemeStatus(int id);
inline constexpr int firstUnlockedPictures = 3;
// Curtain piece n (0 to 9) over the home scene's jigsaw: "on" or "off".
TextKey Curtain(int piece);

// The dress-up parts, in part order (part id = index + 1). Each holds the
// worn variant, 0 while the part is not bought.
enum class DressUpPage { paris, hawaii };
std::span<const IntKey> DressUpParts(DressUpPage page);
IntKey DressUpPart(DressUpPage page, int partId);

// Every key the first start writes with a fixed value, composed ones included.
std::vector<IntKey> FirstStartInts();
std::vector<TimeKey> FirstStartTimes();
std::vector<TextKey> FirstStartTexts();

}  // namespace keys
}  // namespace tritile
