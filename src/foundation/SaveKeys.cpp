/*
 * Builds the saved keys whose names contain a number, looks up booster and dress-up keys, and
 * gathers the keys that have a first value. The gathered lists combine the fixed keys of the
 * header with the picture and dress-up keys made here. FirstStartValues walks those lists to fill
 * a save, so a key left out of them gets no value from its loops.
 */
#include "foundation/SaveKeys.h"

#include <string>

namespace tritile::keys {
namespace {

// Parts 1-11 dress the character, 12-21 the café.
constexpr std::array<IntKey, 21> kParisParts = {
    IntKey{"IvyParisWatch", 0},     IntKey{"IvyParisFace", 0},     IntKey{"IvyParisHair", 0},
    IntKey{"IvyParisEarring", 0},   IntKey{"IvyParisHat", 0},      IntKey{"IvyParisClothes", 0},
    IntKey{"IvyParisNecklace", 0},  IntKey{"IvyParisPants", 0},    IntKey{"IvyParisNail", 0},
    IntKey{"IvyParisBag", 0},       IntKey{"IvyParisShoes", 0},    IntKey{"CafeParisLamp", 0},
    IntKey{"CafeParisWindow", 0},   IntKey{"CafeParisDoor", 0},    IntKey{"CafeParisPlant", 0},
    IntKey{"CafeParisUmbrella", 0}, IntKey{"CafeParisChair", 0},   IntKey{"CafeParisTable", 0},
    IntKey{"CafeParisCake", 0},     IntKey{"CafeParisCurtain", 0}, IntKey{"CafeParisSign", 0},
};

// Parts 1-11 dress the character (7-11 are the facial treatments), 12-19
// the beach.
constexpr std::array<IntKey, 19> kHawaiiParts = {
    IntKey{"IvyHawaiiSwimSuit", 0},
    IntKey{"IvyHawaiiClothes", 0},
    IntKey{"IvyHawaiiHair", 0},
    IntKey{"IvyHawaiiGlass", 0},
    IntKey{"IvyHawaiiHat", 0},
    IntKey{"IvyHawaiiShoes", 0},
    IntKey{"IvyHawaiiFacialShave", 0},
    IntKey{"IvyHawaiiFacialFreckle", 0},
    IntKey{"IvyHawaiiFacialAcne", 0},
    IntKey{"IvyHawaiiFacialWashFace", 0},
    IntKey{"IvyHawaiiFacialSunCream", 0},
    IntKey{"CityHawaiiTree", 0},
    IntKey{"CityHawaiiSurfboard", 0},
    IntKey{"CityHawaiiGuitar", 0},
    IntKey{"CityHawaiiHammock", 0},
    IntKey{"CityHawaiiUmbrella", 0},
    IntKey{"CityHawaiiChair", 0},
    IntKey{"CityHawaiiTable", 0},
    IntKey{"CityHawaiiDrink", 0},
};

std::string Numbered(std::string_view prefix, int n, std::string_view suffix) {
  return std::string(prefix) + std::to_string(n) + std::string(suffix);
}

// Only ids 1 to 3 carry a first value; other ids give a key that starts missing. The key copies
// the name into its own buffer, so the local string may end with this call.
IntKey PictureStatus(std::string_view prefix, int id) {
  const std::string name = Numbered(prefix, id, "Status");
  if (id >= 1 && id <= firstUnlockedPictures) return IntKey{name, 2};
  return IntKey{name};
}

}  // namespace

IntKey BoosterCount(BoosterType type) {
  switch (type) {
    case BoosterType::undo:
      return UndoCount;
    case BoosterType::hint:
      return HintCount;
    case BoosterType::shuffle:
      // Shuffle leaves the switch to share the final return, which also gives every path a result.
      break;
  }
  return ShuffleCount;
}

IntKey LevelStars(int level) {
  // Level 12 gives "Level12Stars". Even the longest int keeps the name at 21 characters, within
  // the 40 a key can hold.
  return IntKey{Numbered("Level", level, "Stars")};
}

IntKey BgStatus(int id) {
  return PictureStatus("Bg", id);
}

IntKey ThemeStatus(int id) {
  return PictureStatus("Theme", id);
}

// Only the name is copied into a text key; a first value would be a view whose text must outlive
// the key. None is given here.
TextKey Curtain(int piece) {
  return TextKey{Numbered("Curtain", piece, "")};
}

// The span points into constant arrays that live as long as the program, so callers may keep it.
std::span<const IntKey> DressUpParts(DressUpPage page) {
  if (page == DressUpPage::paris) return kParisParts;
  return kHawaiiParts;
}

// Part ids start at 1 and nothing checks them here: the caller must stay within 1 to 21 for paris
// and 1 to 19 for hawaii. Hawaii part 12 reads index 11, "CityHawaiiTree".
IntKey DressUpPart(DressUpPage page, int partId) {
  return DressUpParts(page)[static_cast<std::size_t>(partId - 1)];
}

std::vector<IntKey> FirstStartInts() {
  std::vector<IntKey> all;
  for (const IntKey& key : fixedInts) {
    // This tests whether a first value exists, not whether it is nonzero, so CoinsInBank with 0 is
    // included while treasureBoxEarned stays missing.
    if (key.FirstValue()) all.push_back(key);
  }
  for (int id = 1; id <= firstUnlockedPictures; ++id) {
    // Ids must stay within firstUnlockedPictures, since PictureStatus gives later ones no first
    // value and the caller dereferences it.
    all.push_back(BgStatus(id));
    all.push_back(ThemeStatus(id));
  }
  for (const DressUpPage page : {DressUpPage::paris, DressUpPage::hawaii}) {
    for (const IntKey& key : DressUpParts(page)) all.push_back(key);
  }
  return all;
}

std::vector<TimeKey> FirstStartTimes() {
  std::vector<TimeKey> all;
  for (const TimeKey& key : fixedTimes) {
    // This leaves out userFirstOpenTimestamp, whose value comes from the clock.
    if (key.FirstValue()) all.push_back(key);
  }
  return all;
}

std::vector<TextKey> FirstStartTexts() {
  std::vector<TextKey> all;
  for (const TextKey& key : fixedTexts) {
    // LastOpenDate and GoldBrickDateTime drop out here; FirstStartValues writes them from the
    // local time.
    if (key.FirstValue()) all.push_back(key);
  }
  return all;
}

}  // namespace tritile::keys
