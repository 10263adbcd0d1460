/*
 * Holds the English texts as compile-time arrays, one per string table, where a text's position is
 * its column number. LabelKeys and Languages refer to texts by that number, counted from 0, so
 * moving or inserting an entry still compiles but puts other texts under the existing keys. A new
 * text therefore belongs at the end, with the array size raised. An array given fewer texts than
 * its size compiles too and ends in empty texts, while one text too many does not compile.
 */
#pragma once

#include <array>
#include <string_view>

namespace tritile {

// The English row of every string table: the texts the scenes are authored
// with. They stand in for any translation a string file lacks, and the
// string files' own English rows must match them. Each array's size is its
// table's column count. The two piggy-bank claim texts get the stage's coin
// amount put before them when the tables are filled.
struct EnglishStrings {
  static constexpr std::array<std::string_view, 11> homeLangs = {
      "Start",
      "Levels",
      "Settings",
      "Rate",
      "Home",
      "Privacy Policy",
      "Terms of Use",
      "Hard",
      "Super Hard",
      "Feedback",
      "The photo wall is coming soon. Every photo you collect is kept for it.",
  };
  static constexpr std::array<std::string_view, 4> settingsLang = {
      "Level",
      "BONUS",
      "COINS",
      "Restart",
  };
  // Columns 2 and 3 read alike but belong to two stages, each with its own amount put in front.
  // The leading line break then sets the word below the number: an amount of 50 would read "50"
  // with "claim" under it.
  static constexpr std::array<std::string_view, 5> piggyLang = {
      "Piggy Bank",
      "Watch",
      "\nclaim",
      "\nclaim",
      "Watch 3 videos to claim coins",
  };
  // Column 3 serves three keys of LabelKeys: plain "Claim", and with a suffix "Claim  x2" and
  // "Claim  x3". A change of wording reaches all of them.
  static constexpr std::array<std::string_view, 5> treasureBoxLang = {
      "Notice",
      "YES",
      "NO",
      "Claim",
      "Tap to Claim",
  };
  static constexpr std::array<std::string_view, 4> boosterLang = {
      "Shop",
      "Free Booster",
      "Watch AD to get rewards",
      "Yes",
  };
  static constexpr std::array<std::string_view, 5> gameEndLang = {
      "Open the treasure chest",
      "Continue",
      "Failed",
      "Revive",
      "Retry",
  };
  static constexpr std::array<std::string_view, 4> ratingPopupLang = {
      "Having fun?",
      "If you like our game, please encourge us by giving a 5-star rating. Thank you!",
      "Not yet",
      "Yep!",
  };
  // Languages::TranslateTips picks these by number; NoPawCoins takes column 7, not 6, so the order
  // here must hold.
  static constexpr std::array<std::string_view, 8> tips = {
      "No network connection",
      "Ad is loading",
      "Not enough coins.",
      "Purchase successful!",
      "At least keep one!",
      "Unlock CHALLENGE after Lv.10",
      "Unlock at Lv.21",
      "Beat more levels!",
  };
  static constexpr std::array<std::string_view, 6> luckywheelAndUnlockSlot = {
      "Need some help?",
      "Spin!",
      "Welcome back!",
      "Unlock Slot",
      "Free",
      "+1 Slot",
  };
  // Columns 2 to 5 are the sentences Languages::TranslateTutorials returns; the others are put on
  // fixed labels through LabelKeys.
  static constexpr std::array<std::string_view, 9> tutorials = {
      "Tutorial",
      "Got it!",
      "Tap the tiles on the playground to move them into the slot. 3 same tiles will be eliminated.",
      "Tapped the wrong tile? Try the Undo Item! It cancels the previous tap.",
      "Can't find the right tile? Try the Hint Item. It will help you through!",
      "Oh? Bad layout? Use the Shuffle Item to rearrange the tiles.",
      "Collect them to win rewards!",
      "What's under the question mark? Good luck!",
      "Lightning strike!",
  };
  // Near twins are separate columns with their own keys or callers, such as "New Theme" (10) and
  // "New Theme!" (12), or "Unlocked!" (3) and "Unlock" (13), so they cannot be merged.
  static constexpr std::array<std::string_view, 14> miniMapAndUnlocking = {
      "Contact us",
      "No, thanks",
      "Use",
      "Unlocked!",
      "Theme",
      "THEME",
      "Background",
      "BG",
      "Stars",
      "New Bg",
      "New Theme",
      "Selected theme will be applied in the next level.",
      "New Theme!",
      "Unlock",
  };
  // Column 7 is both the comingSoon label and the text of the MakeupAllDone tip, so its wording
  // has to suit both.
  static constexpr std::array<std::string_view, 8> navigators = {
      "Album",
      "Challenge",
      "Milestone",
      "Back",
      "Scene",
      "New Scene",
      "Chapter",
      "Coming soon...",
  };
  static constexpr std::array<std::string_view, 12> themeNames = {
      "Dessert",
      "Clothing",
      "Bags",
      "Jewelry",
      "Shoes",
      "Fast Food",
      "Emoji",
      "Poker",
      "Animals",
      "Marine Life",
      "Mahjong",
      "Flower",
  };
  // Column 7 is the word before the photo count, as in "Total: 5/12"; the colon and the numbers
  // are added in Languages.
  static constexpr std::array<std::string_view, 9> bonus = {
      "Bonus",
      "The more tiles you crush, the more coins you earn!",
      "Quit the Bonus Level?",
      "You’ve earned",
      "Remove the bomb before it explodes!",
      "Photos",
      "Photowall",
      "Total",
      "Let Propellers crush the tiles for you!",
  };
  static constexpr std::array<std::string_view, 10> challenge = {
      "Goal",
      "Come back later~",
      "Play",
      "Daily Challenge",
      "You are amazing!",
      "Win",
      "Exit",
      "Earn More Coins",
      "Quit the Challenge Level?",
      "Come and PLAY!",
  };
  static constexpr std::array<std::string_view, 4> findPuzzle = {
      "Find out what's under here!",
      "Jigsaw piece found!",
      "Find more jigsaw pieces to get to know me!",
      "Photo complete!",
  };
  static constexpr std::array<std::string_view, 4> dailyReward = {
      "Daily Gift",
      "Collect",
      "LOCKED",
      "See you tomorrow!",
  };
  // Column 4 carries its own color markup, which a translation has to keep balanced.
  static constexpr std::array<std::string_view, 7> catGift = {
      "Winning Streak!",
      "Winning Streak",
      "Beat levels on your first try to start the new level with helpers!",
      "Play on?",
      "You will lose your <color=#FF552D>WINNING STREAK!</color>",
      "Quit level?",
      "Quit",
  };
  // The 3 in column 2 is part of the text, not filled in, so another number means changing this
  // entry and its translations.
  static constexpr std::array<std::string_view, 5> dressUp = {
      "Dress Up",
      "Help Ivy dress up for her trip!",
      "It costs 3",
      "Done",
      "She'd like to take a picture here!",
  };
  // The game's own demonstration ads.
  static constexpr std::array<std::string_view, 5> demoAds = {
      "DEMO AD",
      "A short break",
      "The reward comes when the countdown ends; X closes without it",
      "Shown by the game itself: no real advertiser, nothing is sent anywhere",
      "Demo banner - an ad of our own, nothing real",
  };
  // The home hub: its pages and the home page's own labels.
  static constexpr std::array<std::string_view, 9> homeHub = {
      "New outfits arrive in a later update. Keep collecting paw coins!",
      "Challenge levels are on their way. Come back soon!",
      "The album's pages are on their way. Every scene you unlock is kept for it.",
      "You have dressed up for every trip. New places are on their way.",
      "Tile themes",
      "Gold bricks come later in the game",
      "Paris",
      "Hawaii",
      "Next challenge",
  };
};

}  // namespace tritile
