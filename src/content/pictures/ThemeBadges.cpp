/*
 * Makes one picture entry per row of a table that pairs an emblem painter with a card colour.
 * Entries only builds keys and callbacks; the painting happens when a callback is given a canvas,
 * and then every badge goes through the same steps with its own emblem and colour.
 */
#include "content/pictures/ThemeBadges.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "content/pictures/Emblems.h"
#include "content/pictures/Look.h"
#include "content/pictures/Shapes.h"

namespace tritile::content {
namespace {

// The emblem painter gets the canvas, the emblem's centre and its size.
struct Badge {
  void (*emblem)(Canvas&, Vec2, float);
  Ink card;
};

// In the order of data/themes.txt: fruit, Japan, make-up, dessert, fast
// food, bags, marine life, shoes, clothes, emoji, poker, animals,
// jewellery, mahjong, flowers. Each card takes a colour that sets its
// emblem off.
constexpr std::array<Badge, 15> kBadges{{
    {Emblems::Apple, Ink::Hex(0x9ED87A)},
    {Emblems::Gate, Ink::Hex(0xF6C8A8)},
    {Emblems::Lipstick, Ink::Hex(0xF8B8D0)},
    {Emblems::Cupcake, Ink::Hex(0xF8D890)},
    {Emblems::Burger, Ink::Hex(0x9ACCF0)},
    {Emblems::Handbag, Ink::Hex(0xC8B8F0)},
    {Emblems::Fish, Ink::Hex(0x88D4E8)},
    {Emblems::Shoe, Ink::Hex(0xF8E0A0)},
    {Emblems::Shirt, Ink::Hex(0xF8C0A0)},
    {Emblems::Smiley, Ink::Hex(0xA8B8F8)},
    {Emblems::Spade, Ink::Hex(0xF09A9A)},
    {Emblems::Paw, Ink::Hex(0xB8E0A0)},
    {Emblems::Gem, Ink::Hex(0xD0B0F0)},
    {Emblems::MahjongTile, Ink::Hex(0xA8DCC0)},
    {Emblems::Flower, Ink::Hex(0xB0E4A8)},
}};

void PaintBadge(Canvas& canvas, const Badge& badge) {
  const float s = std::min(canvas.Width(), canvas.Height());
  const Vec2 c = canvas.Centre();
  // The card spans 0.05 to 0.91 of the square, leaving room below for the darker edge, 0.03 lower,
  // and for the shadow.
  const Shape card = Shapes::RoundedRect({c.x, c.y - s * 0.02f}, {s * 0.44f, s * 0.43f}, s * 0.12f);
  canvas.Shadow(card, {0, s * 0.04f}, s * 0.03f, Look::kShadow);
  canvas.Fill(card.Moved({0, s * 0.03f}), badge.card.Darker(0.3f));
  canvas.Fill(card, Look::kWhite);
  const Shape inner = card.Grown(-s * 0.035f);
  // The shrunken shape still reports the full card's box, so the gradient runs over the card's
  // height and its end colours fall under the white rim.
  canvas.Fill(inner, Paint::Linear({0, inner.Bounds().top}, {0, inner.Bounds().bottom},
                                   badge.card.Lighter(0.3f), badge.card.Darker(0.06f)));
  canvas.FillSoft(Shapes::Circle({c.x, c.y - s * 0.03f}, s * 0.28f), Look::kWhite.WithAlpha(0.55f),
                  s * 0.06f);
  badge.emblem(canvas, {c.x, c.y - s * 0.03f}, s * 0.62f);
}

}  // namespace

std::vector<PictureEntry> ThemeBadges::Entries() {
  std::vector<PictureEntry> entries;
  for (std::size_t i = 0; i < kBadges.size(); ++i) {
    char key[12];
    // Keys count from 1 with two digits, so the first row becomes "theme/01". Moving a row
    // therefore changes which theme gets its badge.
    std::snprintf(key, sizeof key, "theme/%02zu", i + 1);
    entries.push_back({key, [badge = kBadges[i]](Canvas& c) { PaintBadge(c, badge); }});
  }
  return entries;
}

}  // namespace tritile::content
