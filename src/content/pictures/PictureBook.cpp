/*
 * Joins the entries of the separate picture classes into one catalogue, built on first use and
 * then kept, and paints from it by key. Paint checks the size, finds the entry, runs its function
 * on a new canvas and returns the image.
 */
#include "content/pictures/PictureBook.h"

#include <unordered_map>

#include "content/pictures/BackgroundPictures.h"
#include "content/pictures/CityPictures.h"
#include "content/pictures/CatPictures.h"
#include "content/pictures/DailyGiftPictures.h"
#include "content/pictures/EffectPictures.h"
#include "content/pictures/GoldBrickPictures.h"
#include "content/pictures/HubPictures.h"
#include "content/pictures/IconPictures.h"
#include "content/pictures/InterfacePictures.h"
#include "content/pictures/LevelEndPictures.h"
#include "content/pictures/PictureEntry.h"
#include "content/pictures/PiggyBankPictures.h"
#include "content/pictures/ThemeBadges.h"
#include "content/pictures/TilePictures.h"
#include "content/pictures/WheelPictures.h"

namespace tritile::content {
namespace {

// Pictures larger than this on a side are a caller's mistake, not a sprite.
constexpr int kLargestSide = 8192;

struct Catalogue {
  std::vector<PictureEntry> entries;
  // The keys are views into the strings held by entries, so that vector must not grow or change
  // once this map is filled. Moving the catalogue keeps them valid; copying it would leave them
  // pointing at the source.
  std::unordered_map<std::string_view, std::size_t> byKey;
};

const Catalogue& TheCatalogue() {
  static const Catalogue catalogue = [] {
    Catalogue c;
    for (auto&& part :
         {TilePictures::Entries(), GoldBrickPictures::Entries(), InterfacePictures::Entries(),
          IconPictures::Entries(), BackgroundPictures::Entries(), ThemeBadges::Entries(),
          CatPictures::Entries(), EffectPictures::Entries(), LevelEndPictures::Entries(),
          WheelPictures::Entries(),
          PiggyBankPictures::Entries(), HubPictures::Entries(), DailyGiftPictures::Entries(),
          CityPictures::Entries()}) {
      c.entries.insert(c.entries.end(), part.begin(), part.end());
    }
    // Indexing waits until the list is complete, since growth could move the strings. On a
    // duplicate key, emplace keeps the first entry, while Keys would list both.
    for (std::size_t i = 0; i < c.entries.size(); ++i) c.byKey.emplace(c.entries[i].key, i);
    return c;
  }();
  return catalogue;
}

}  // namespace

std::optional<RgbaImage> PictureBook::Paint(std::string_view spriteKey, int width, int height) {
  // A side of exactly 8192 is still accepted. Refusing here comes before the catalogue is built or
  // a canvas allocated.
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide)
    return std::nullopt;
  const Catalogue& catalogue = TheCatalogue();
  const auto found = catalogue.byKey.find(spriteKey);
  if (found == catalogue.byKey.end()) return std::nullopt;
  Canvas canvas(width, height);
  catalogue.entries[found->second].paint(canvas);
  return canvas.ToImage();
}

std::vector<std::string> PictureBook::Keys() {
  std::vector<std::string> keys;
  for (const PictureEntry& entry : TheCatalogue().entries) keys.push_back(entry.key);
  return keys;
}

}  // namespace tritile::content
