/*
 * Names cells of the string tables so that scene builders need not write column numbers. Each key
 * joins a pointer to a member of StringTables with a column counted from 0 and, where needed, a
 * suffix; it holds no translated text itself. Languages applies the pointer to the loaded tables
 * when it writes a label, so one key serves every language. The compiler checks the table's name
 * but not the column: a wrong number shows another text, and one past the table's end leaves just
 * the suffix.
 */
#pragma once

#include "presentation/localization/StringKey.h"

namespace tritile {

// The texts of the fixed labels the scenes build, by what they say in
// English. A builder puts one on a label with Localized{LabelKeys::home}.
struct LabelKeys {
  // The columns follow the arrays of EnglishStrings: homeLangs 0 is "Start", 2 is "Settings" and 4
  // is "Home".
  static constexpr StringKey start{&StringTables::homeLangs, 0};
  static constexpr StringKey settings{&StringTables::homeLangs, 2};
  static constexpr StringKey home{&StringTables::homeLangs, 4};
  static constexpr StringKey hard{&StringTables::homeLangs, 7};
  static constexpr StringKey superHard{&StringTables::homeLangs, 8};
  static constexpr StringKey restart{&StringTables::settingsLang, 3};
  static constexpr StringKey shop{&StringTables::boosterLang, 0};
  static constexpr StringKey freeBooster{&StringTables::boosterLang, 1};
  static constexpr StringKey watchAdForRewards{&StringTables::boosterLang, 2};
  static constexpr StringKey continueOn{&StringTables::gameEndLang, 1};
  static constexpr StringKey failed{&StringTables::gameEndLang, 2};
  static constexpr StringKey retry{&StringTables::gameEndLang, 4};
  static constexpr StringKey openTreasureChest{&StringTables::gameEndLang, 0};
  static constexpr StringKey revive{&StringTables::gameEndLang, 3};
  static constexpr StringKey claim{&StringTables::treasureBoxLang, 3};
  // Reads "Claim  x2" in English. The suffix is appended unchanged in every language, and its two
  // leading spaces are the gap after the translated word.
  static constexpr StringKey claimDouble{&StringTables::treasureBoxLang, 3, "  x2"};
  static constexpr StringKey rate{&StringTables::homeLangs, 3};
  static constexpr StringKey privacyPolicy{&StringTables::homeLangs, 5};
  static constexpr StringKey termsOfUse{&StringTables::homeLangs, 6};
  static constexpr StringKey feedback{&StringTables::homeLangs, 9};
  static constexpr StringKey photoWallComing{&StringTables::homeLangs, 10};
  static constexpr StringKey unlockSlot{&StringTables::luckywheelAndUnlockSlot, 3};
  static constexpr StringKey free{&StringTables::luckywheelAndUnlockSlot, 4};
  static constexpr StringKey plusOneSlot{&StringTables::luckywheelAndUnlockSlot, 5};
  static constexpr StringKey needHelp{&StringTables::luckywheelAndUnlockSlot, 0};
  static constexpr StringKey ratingTitle{&StringTables::ratingPopupLang, 0};
  static constexpr StringKey ratingText{&StringTables::ratingPopupLang, 1};
  static constexpr StringKey notYet{&StringTables::ratingPopupLang, 2};
  static constexpr StringKey yep{&StringTables::ratingPopupLang, 3};
  // The cell contains color markup, and Languages::TranslateGameLose2ndDescription writes the same
  // one, so a new wording shows in both places.
  static constexpr StringKey streakAtStake{&StringTables::catGift, 4};
  static constexpr StringKey quit{&StringTables::catGift, 6};
  static constexpr StringKey notice{&StringTables::treasureBoxLang, 0};
  static constexpr StringKey yes{&StringTables::treasureBoxLang, 1};
  static constexpr StringKey no{&StringTables::treasureBoxLang, 2};
  static constexpr StringKey spin{&StringTables::luckywheelAndUnlockSlot, 1};
  static constexpr StringKey welcomeBack{&StringTables::luckywheelAndUnlockSlot, 2};
  static constexpr StringKey noThanks{&StringTables::miniMapAndUnlocking, 1};
  static constexpr StringKey tutorial{&StringTables::tutorials, 0};
  static constexpr StringKey gotIt{&StringTables::tutorials, 1};
  // The two bomb tips come from the bonus table, while the three tile tips after them are columns
  // 6 to 8 of tutorials.
  static constexpr StringKey tileBombTip{&StringTables::bonus, 4};
  static constexpr StringKey fanBombTip{&StringTables::bonus, 8};
  static constexpr StringKey goldBrickTip{&StringTables::tutorials, 6};
  static constexpr StringKey questionTileTip{&StringTables::tutorials, 7};
  static constexpr StringKey lightningTileTip{&StringTables::tutorials, 8};
  static constexpr StringKey piggyBank{&StringTables::piggyLang, 0};
  static constexpr StringKey piggyWatch{&StringTables::piggyLang, 1};
  // The two stages need a key each although their English entries are the same: each cell gets its
  // own stage's coin amount in front when the tables are filled.
  static constexpr StringKey piggyStageOneClaim{&StringTables::piggyLang, 2};
  static constexpr StringKey piggyStageTwoClaim{&StringTables::piggyLang, 3};
  static constexpr StringKey piggyDescription{&StringTables::piggyLang, 4};
  // This key and the next read "BONUS" and "COINS" from settingsLang, not from piggyLang like the
  // keys before them.
  static constexpr StringKey piggyBonus{&StringTables::settingsLang, 1};
  static constexpr StringKey piggyCoins{&StringTables::settingsLang, 2};

  // The home hub: the tabs of the bar, its pages and the home page.
  static constexpr StringKey dressUp{&StringTables::dressUp, 0};
  static constexpr StringKey dressUpHelp{&StringTables::dressUp, 1};
  // Reads "It costs 3": the number belongs to the text and does not follow any value in the code.
  static constexpr StringKey itCosts{&StringTables::dressUp, 2};
  static constexpr StringKey album{&StringTables::navigators, 0};
  static constexpr StringKey challenge{&StringTables::navigators, 1};
  static constexpr StringKey milestone{&StringTables::navigators, 2};
  static constexpr StringKey back{&StringTables::navigators, 3};
  // The same cell is the MakeupAllDone tip in Languages::TranslateTips.
  static constexpr StringKey comingSoon{&StringTables::navigators, 7};
  // Here challenge is the string table; the key called challenge above is a cell of navigators.
  static constexpr StringKey play{&StringTables::challenge, 2};
  static constexpr StringKey dailyChallenge{&StringTables::challenge, 3};
  // The cell that Languages::TranslateSelectMenu returns for "Background".
  static constexpr StringKey background{&StringTables::miniMapAndUnlocking, 6};
  static constexpr StringKey outfitsComing{&StringTables::homeHub, 0};
  static constexpr StringKey challengeComing{&StringTables::homeHub, 1};
  static constexpr StringKey albumComing{&StringTables::homeHub, 2};
  static constexpr StringKey everyTripDone{&StringTables::homeHub, 3};
  static constexpr StringKey tileThemes{&StringTables::homeHub, 4};
  static constexpr StringKey goldBricksLater{&StringTables::homeHub, 5};
  static constexpr StringKey paris{&StringTables::homeHub, 6};
  static constexpr StringKey hawaii{&StringTables::homeHub, 7};
  static constexpr StringKey nextChallenge{&StringTables::homeHub, 8};
  // The after-win popups at home (unlocks of themes, scenes and coins).
  static constexpr StringKey newThemeTitle{&StringTables::miniMapAndUnlocking, 12};
  // Column 13 is "Unlock", the action on the button; unlockedTitle takes column 3, "Unlocked!",
  // for the result.
  static constexpr StringKey unlockButton{&StringTables::miniMapAndUnlocking, 13};
  static constexpr StringKey unlockedTitle{&StringTables::miniMapAndUnlocking, 3};
  // Languages::TranslateNewScene returns this same cell for labels whose text is set at run time.
  static constexpr StringKey newScene{&StringTables::navigators, 5};
  // The daily gift calendar and its gift popup.
  static constexpr StringKey dailyGift{&StringTables::dailyReward, 0};
  static constexpr StringKey dailyGiftCollect{&StringTables::dailyReward, 1};
  static constexpr StringKey dailyGiftSeeYouTomorrow{&StringTables::dailyReward, 3};
  // Shares its cell with claim and claimDouble, so one translation serves all three and only the
  // suffix differs.
  static constexpr StringKey claimTriple{&StringTables::treasureBoxLang, 3, "  x3"};
  // The level map and the milestone page.
  static constexpr StringKey levels{&StringTables::homeLangs, 1};
  static constexpr StringKey chapter{&StringTables::navigators, 6};
  static constexpr StringKey stars{&StringTables::miniMapAndUnlocking, 8};
  // Column 10 has no exclamation mark; newThemeTitle uses column 12, which has one.
  static constexpr StringKey newTheme{&StringTables::miniMapAndUnlocking, 10};
};

}  // namespace tritile
