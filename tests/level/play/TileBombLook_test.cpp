/*
 * Builds one tile with a bomb part in a headless world, with no level around it, and checks its
 * layout by comparing world rectangles. Each pair of rectangles is reduced to the area they share,
 * so a layout rule becomes a share of the picture's or the bomb body's area.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/TileBomb.h"
#include "level/TileClick.h"
#include "level/TileFactory.h"
#include "platform/headless/HeadlessServices.h"

namespace tritile {
namespace {

float OverlapArea(const engine::Rect& a, const engine::Rect& b) {
  // Shared length along one axis: centres 0 and 3 with sizes 4 and 4 give min(2, 5) - max(-2, 1) =
  // 1. The clamp at 0 matters because rectangles apart on both axes would otherwise multiply two
  // negatives into a positive area.
  auto span = [](float c1, float s1, float c2, float s2) {
    return std::max(0.0f, std::min(c1 + s1 / 2, c2 + s2 / 2) - std::max(c1 - s1 / 2, c2 - s2 / 2));
  };
  return span(a.center.x, a.size.x, b.center.x, b.size.x) * span(a.center.y, a.size.y, b.center.y, b.size.y);
}

float Area(const engine::Rect& r) { return r.size.x * r.size.y; }

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  // The 0.1 percent of slack absorbs float rounding where edges coincide.
  return OverlapArea(inner, outer) >= Area(inner) * 0.999f;
}

// The bomb sits in a corner of its tile and leaves the picture readable;
// its countdown is a dark number on a plate of its own, in the same corner.
TEST(TileBombLook, TheBombKeepsToACornerAndItsCountdownReadsDarkOnAPlate) {
  platform::HeadlessServices services{1};
  engine::World world{services.services()};
  engine::GameObject& tile = world.Instantiate(TileFactory::Tile("apple", "fruit/apple"), nullptr);
  TileClick& click = *tile.GetComponent<TileClick>();
  TileBomb& bomb = *TileFactory::EnsureBombPart(click);
  const engine::Rect face = click.Face()->WorldRect();
  const engine::Rect picture = click.picture->gameObject().WorldRect();

  const engine::Rect body = bomb.body->WorldRect();
  EXPECT_TRUE(Inside(body, face));
  EXPECT_LE(OverlapArea(body, picture), Area(picture) * 0.1f) << "the bomb hides little of the picture";

  const engine::Rect plate = bomb.bombCountDownPanel->WorldRect();
  EXPECT_NE(bomb.bombCountDownPanel->GetComponent<engine::Image>(), nullptr) << "the number has a plate";
  EXPECT_TRUE(Inside(bomb.bombCountDownPanelText->gameObject().WorldRect(), plate));
  EXPECT_LE(OverlapArea(plate, picture), Area(picture) * 0.15f);
  EXPECT_GT(OverlapArea(plate, body), Area(body) * 0.5f) << "the countdown shows where the bomb is";
  // Weighted brightness: the weights add up to 1, so black gives 0 and white 1, with green
  // counting most.
  const engine::Color ink = bomb.bombCountDownPanelText->color();
  EXPECT_LT(0.2126f * ink.r + 0.7152f * ink.g + 0.0722f * ink.b, 0.3f) << "a dark number";
}

}  // namespace
}  // namespace tritile
