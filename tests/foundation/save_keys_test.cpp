/*
 * Checks the catalogue of save keys: at compile time that each kind of key fits only its own
 * getter, and at run time that names are unique, spelled as expected and lead to the right entry.
 * Names matter because they are what the store files a value under, so two equal ones would share
 * a single value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>
#include <utility>

#include <set>
#include <string>

#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "platform/headless/MemoryStore.h"

namespace {

using tritile::SaveStore;
namespace keys = tritile::keys;

// The kind of a key is part of its type: reading a text key as a number, or
// writing a number under a text key, does not compile.
template <class Key>
concept ReadableAsInt = requires(const SaveStore& save, const Key& key) { save.GetInt(key); };
template <class Key>
concept ReadableAsText = requires(const SaveStore& save, const Key& key) { save.GetString(key); };
// The call depends on a template parameter, so an unsuitable key makes the concept false instead
// of stopping the build. Testing both getters shows that one works and the other is refused.
static_assert(ReadableAsInt<decltype(keys::CurrentLevel)> && !ReadableAsText<decltype(keys::CurrentLevel)>);
static_assert(ReadableAsText<decltype(keys::SFX)> && !ReadableAsInt<decltype(keys::SFX)>);
// Unix seconds are read whole, never through a 32-bit value.
static_assert(std::is_same_v<decltype(std::declval<const SaveStore&>().GetInt(keys::levelStartTime)),
                             std::int64_t>);
// Names and starting values of fixed keys are usable in constant expressions.
static_assert(keys::CurrentLevel.Name() == "CurrentLevel" && keys::CurrentLevel.FirstValue() == 1);

TEST(SaveKeysTest, EveryCataloguedKeyHasItsOwnName) {
  std::set<std::string, std::less<>> names;
  // The insertion reports false when the name is already present, which catches a key listed twice
  // as well as a clash between the lists.
  auto add = [&](std::string_view name) { EXPECT_TRUE(names.emplace(name).second) << "twice: " << name; };
  for (const auto& key : keys::fixedInts) add(key.Name());
  for (const auto& key : keys::fixedTimes) add(key.Name());
  for (const auto& key : keys::fixedTexts) add(key.Name());
  for (const auto page : {keys::DressUpPage::paris, keys::DressUpPage::hawaii}) {
    for (const auto& key : keys::DressUpParts(page)) add(key.Name());
  }
  // A composed key never reuses a fixed name.
  for (const int n : {1, 12, 1599}) {
    // Bg1Status and Theme1Status are composed as well, so adding them to a fixed list would fail
    // here. The numbers cover one, two and four digits.
    EXPECT_FALSE(names.contains(keys::LevelStars(n).Name()));
    EXPECT_FALSE(names.contains(keys::BgStatus(n).Name()));
    EXPECT_FALSE(names.contains(keys::ThemeStatus(n).Name()));
  }
}

TEST(SaveKeysTest, ComposedKeysSpellTheNumberWithoutLeadingZeros) {
  EXPECT_EQ(keys::LevelStars(5).Name(), "Level5Stars");
  EXPECT_EQ(keys::LevelStars(1599).Name(), "Level1599Stars");
  EXPECT_EQ(keys::BgStatus(12).Name(), "Bg12Status");
  EXPECT_EQ(keys::ThemeStatus(3).Name(), "Theme3Status");
  EXPECT_EQ(keys::Curtain(0).Name(), "Curtain0");
  EXPECT_EQ(keys::BoosterCount(tritile::BoosterType::hint).Name(), "HintCount");
  // Parts count from 1 on each page: 1 is the first of Paris, 19 the last of Hawaii.
  EXPECT_EQ(keys::DressUpPart(keys::DressUpPage::paris, 1).Name(), "IvyParisWatch");
  EXPECT_EQ(keys::DressUpPart(keys::DressUpPage::hawaii, 19).Name(), "CityHawaiiDrink");
  // Only the three first pictures start unlocked.
  EXPECT_EQ(keys::BgStatus(3).FirstValue(), 2);
  // A key without a starting value gives an empty optional, which differs from a starting value of
  // 0.
  EXPECT_FALSE(keys::BgStatus(4).FirstValue().has_value());
}

TEST(SaveKeysTest, ACataloguedKeyReachesTheSameEntryAsItsName) {
  tritile::platform::MemoryStore memory;
  SaveStore save(memory);
  // Writes through typed keys and reads back by literal name, so a matching mistake in writing and
  // reading can't hide.
  save.SetInt(keys::LevelStars(5), 3);
  save.SetString(keys::Curtain(3), "off");
  EXPECT_EQ(memory.FindInt("Level5Stars"), 3);
  EXPECT_EQ(memory.FindString("Curtain3"), "off");
  EXPECT_TRUE(save.HasKey(keys::Curtain(3)));
  // Curtain 4 was never written, so its fallback shows that the number keeps it apart from Curtain
  // 3, which holds "off".
  EXPECT_EQ(save.GetString(keys::Curtain(4), "on"), "on");
}

}  // namespace
