/*
 * Gathers the entries of all picture groups into one catalogue, built on first use and kept for
 * the rest of the run. Paint looks a key up there and lets the entry draw on a new canvas of the
 * wanted size; Keys lists the same entries in catalogue order.
 */
#include "platform/pictures/PictureBook.h"

#include <unordered_map>

#include "platform/pictures/BackgroundPictures.h"
#include "platform/pictures/CatPictures.h"
#include "platform/pictures/EffectPictures.h"
#include "platform/pictures/GoldBrickPictures.h"
#include "platform/pictures/IconPictures.h"
#include "platform/pictures/InterfacePictures.h"
#include "platform/pictures/PictureEntry.h"
#include "platform/pictures/ThemeBadges.h"
#include "platform/pictures/TilePictures.h"

namespace engine {
namespace {

// Pictures larger than this on a side are a caller's mistake, not a sprite.
constexpr int kLargestSide = 8192;

struct Catalogue {
  std::vector<PictureEntry> entries;
  // The keys are views into the strings of entries, so entries must not grow, shrink or be copied
  // away from once this is filled.
  std::unordered_map<std::string_view, std::size_t> byKey;
};

const Catalogue& TheCatalogue() {
  static const Catalogue catalogue = [] {
    Catalogue c;
    for (auto&& part :
         {TilePictures::Entries(), GoldBrickPictures::Entries(), InterfacePictures::Entries(),
          IconPictures::Entries(), BackgroundPictures::Entries(), ThemeBadges::Entries(),
          CatPictures::Entries(), EffectPictures::Entries()}) {
      c.entries.insert(c.entries.end(), part.begin(), part.end());
    }
    // Indexed only after the last insert, because a growing vector moves its strings and would
    // leave the views dangling. For a repeated key emplace keeps the earlier entry.
    for (std::size_t i = 0; i < c.entries.size(); ++i) c.byKey.emplace(c.entries[i].key, i);
    return c;
  }();
  return catalogue;
}

}  // namespace

std::optional<RgbaImage> PictureBook::Paint(std::string_view spriteKey, int width, int height) {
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

}  // namespace engine
