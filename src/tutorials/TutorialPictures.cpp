/*
 * Composes a still picture for each tutorial from engine objects. Build makes a root with a
 * backdrop and hands it to one scene function, chosen by type; the scenes place tiles, bars, glows
 * and arrows through shared helpers, and every object comes from Part. Creation order matters,
 * since later siblings lie over earlier ones. Scenes are composed in fruit sprites, which UseTheme
 * can afterwards exchange by walking the finished tree.
 */
#include "tutorials/TutorialPictures.h"

#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tritile {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Every theme has at least twelve pictures: the pictures here use only the
// fruit theme's first twelve, so each maps to a picture of its own.
// The level's own tile: a 124-unit face with a 92-unit picture a little
// above its middle, on a 128-unit cell.
constexpr float kFaceSize = 124;
constexpr float kPictureSize = 92;
constexpr Vec2 kPictureOffset{0, 4};
// A tile a higher one covers is drawn in the level's grey.
constexpr Color kCovered{158.0f / 255, 158.0f / 255, 158.0f / 255, 1.0f};
constexpr Color kBoardBack{0.78f, 0.88f, 0.96f, 1.0f};
constexpr Color kGlow{1.0f, 0.93f, 0.45f, 0.95f};
constexpr Color kArrowInk{0.72f, 0.24f, 0.02f, 1.0f};

// Neighbouring board cells sit 128 * 0.8 = 102.4 units apart, so a row of five spans 512.
constexpr float kTileScale = 0.8f;
constexpr float kPitch = 128 * kTileScale;
constexpr float kBarY = -170;
constexpr float kSlotPitch = 100;
constexpr float kSlotSize = 94;
constexpr int kSlots = 7;
// A bar tile's face is 124 * 0.72, about 89 units, which fits inside the 94-unit slot.
constexpr float kBarTileScale = 0.72f;

// Bar takes full sprite keys while Board takes bare names, so fruits meant for the bar get their
// prefix here.
std::vector<std::string> Fruits(std::initializer_list<const char*> names) {
  std::vector<std::string> sprites;
  for (const char* name : names) sprites.push_back(std::string("pic/fruit/") + name);
  return sprites;
}

GameObject& Part(GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
  GameObject& o = parent.world().CreateObject(name, &parent);
  o.SetLocalPosition(at);
  o.SetSize(size);
  return o;
}

engine::Image& Picture(GameObject& parent, const std::string& name, std::string sprite, Vec2 at, Vec2 size,
                       Color color = Color::White()) {
  auto& image = Part(parent, name, at, size).AddComponent<engine::Image>(std::move(sprite));
  // The picture is only for show, so its parts do not catch presses.
  image.SetRaycastTarget(false);
  image.SetColor(color);
  return image;
}

// UseTheme recognises a fruit by comparing whole sprite keys, so this prefix has to agree with
// TileThemes::SpriteKey.
std::string TilePicture(const char* name) { return std::string("pic/fruit/") + name; }

// One tile as the board and the bar draw it.
GameObject& Tile(GameObject& parent, Vec2 at, const std::string& picture, float scale = kTileScale,
                 bool covered = false, const char* face = "tile/face") {
  GameObject& tile = Part(parent, "PictureTile", at, {128, 128});
  // Scaling the tile object keeps everything under it in unscaled units: an overlay is placed on
  // the 124-unit face whatever the tile's scale.
  tile.SetLocalScale(scale);
  const Color tint = covered ? kCovered : Color::White();
  // TileBomb and GoldBrick fetch this child by the name "Face" and dereference it unchecked, so
  // the name must stay.
  GameObject& faceObject = Picture(tile, "Face", face, {0, 0}, {kFaceSize, kFaceSize}, tint).gameObject();
  // UseTheme only looks at objects named "Picture"; under another name the fruit would never
  // change with the theme.
  Picture(faceObject, "Picture", picture, kPictureOffset, {kPictureSize, kPictureSize}, tint).SetPreserveAspect(true);
  return tile;
}

void Glow(GameObject& parent, Vec2 at, float size) { Picture(parent, "Glow", "ui/light", at, {size, size}, kGlow); }

void Arrow(GameObject& parent, Vec2 at, const char* glyph, float size = 90) {
  // The text box is 1.4 times the font size, 126 units for the default 90, leaving room around the
  // glyph.
  auto& text = Part(parent, "Arrow", at, {size * 1.4f, size * 1.4f}).AddComponent<engine::Text>(glyph);
  text.SetFontSize(size);
  text.SetFontRole("title");
  text.SetColor(kArrowInk);
}

// Centres the slots on the bar: slot 0 is at -300, slot 3 at 0, slot 6 at 300. The bar stands at x
// 0, so scenes use the same values in root coordinates.
float SlotX(int slot) { return (static_cast<float>(slot) - (kSlots - 1) / 2.0f) * kSlotPitch; }

// The slot bar with its seven slots, and the tiles already in it (by their
// picture keys).
void Bar(GameObject& root, const std::vector<std::string>& inBar) {
  GameObject& bar = Picture(root, "SlotBar", "ui/slotBar", {0, kBarY}, {kSlots * kSlotPitch + 40, 140}).gameObject();
  for (int i = 0; i < kSlots; ++i) Picture(bar, "Slot", "ui/slot", {SlotX(i), 0}, {kSlotSize, kSlotSize});
  // Tiles fill from the left without gaps, and inBar should hold at most kSlots entries.
  for (std::size_t i = 0; i < inBar.size(); ++i) {
    Tile(bar, {SlotX(static_cast<int>(i)), 0}, inBar[i], kBarTileScale);
  }
}

// A little board: a lower layer half hidden by the top layer's row.
void Board(GameObject& root, const std::vector<const char*>& top, float y, const std::vector<int>& glows = {},
           const std::vector<const char*>& below = {}) {
  // Centres a row of any length: five tiles run from -204.8 to 204.8, four from -153.6 to 153.6.
  // Rows whose counts differ by one therefore interlock by half a cell.
  const auto x = [&](std::size_t i, std::size_t count) {
    return (static_cast<float>(i) - (static_cast<float>(count) - 1) / 2.0f) * kPitch;
  };
  // The lower layer is made first and about 56 units higher, so the top row overlaps the bottom of
  // its tiles.
  for (std::size_t i = 0; i < below.size(); ++i) {
    Tile(root, {x(i, below.size()), y + kPitch * 0.55f}, TilePicture(below[i]), kTileScale, true);
  }
  for (std::size_t i = 0; i < top.size(); ++i) {
    const Vec2 at{x(i, top.size()), y};
    // Glows are indices into the top row; one outside it matches nothing. The glow is made before
    // its tile to shine from behind.
    for (int glow : glows) {
      if (static_cast<std::size_t>(glow) == i) Glow(root, at, 240);
    }
    Tile(root, at, TilePicture(top[i]));
  }
}

void Booster(GameObject& root, const char* sprite, Vec2 at) {
  Glow(root, at, 210);
  Picture(root, "Booster", sprite, at, {130, 130});
}

void Gameplay(GameObject& root) {
  // The glowing tile is the third apple: two already wait in the bar, and the arrow points down
  // towards slot 2, the next free one.
  Board(root, {"apple", "banana", "apple", "grapes", "pear"}, 90, {2}, {"lemon", "kiwi", "peach", "cherries"});
  Arrow(root, {SlotX(2) + 40, -50}, "\u2193");
  Bar(root, Fruits({"apple", "apple"}));
}

void Undo(GameObject& root) {
  Board(root, {"lemon", "kiwi", "pear", "peach"}, 120, {}, {"banana", "grapes", "apple"});
  Arrow(root, {SlotX(2) - 10, -40}, "\u2191");
  Bar(root, Fruits({"apple", "apple"}));
  // The grapes are placed by hand instead of through Bar, because their glow has to lie between
  // the slot and the tile. The upward arrow shows them going back to the board.
  Glow(root, {SlotX(2), kBarY}, 200);
  Tile(root, {SlotX(2), kBarY}, TilePicture("grapes"), kBarTileScale);
  Booster(root, "ui/boosterUndo", {280, 30});
}

void Hint(GameObject& root) {
  // The glowing lemons at indices 1 and 3 make a set of three with the one placed in slot 0 below.
  Board(root, {"cherries", "lemon", "kiwi", "lemon", "peach"}, 120, {1, 3}, {"apple", "banana", "pear", "grapes"});
  Bar(root, {});
  Glow(root, {SlotX(0), kBarY}, 200);
  Tile(root, {SlotX(0), kBarY}, TilePicture("lemon"), kBarTileScale);
  Booster(root, "ui/boosterHint", {280, -10});
}

void Shuffle(GameObject& root) {
  Board(root, {"pear", "kiwi", "peach", "apple", "lemon"}, 150, {}, {"banana", "grapes", "cherries", "coconut"});
  Arrow(root, {-150, 0}, "\u21C4", 80);
  Arrow(root, {40, 0}, "\u21C4", 80);
  // Five different fruits, so nothing in the bar matches.
  Bar(root, Fruits({"banana", "grapes", "cherries", "coconut", "watermelon"}));
  Booster(root, "ui/boosterShuffle", {280, 10});
}

// The tile bomb: its mark in the corner and the fuse burning down.
void TileBomb(GameObject& root) {
  Board(root, {"kiwi", "pear", "lemon"}, -150);
  GameObject& tile = Tile(root, {0, 70}, TilePicture("apple"), 2.2f);
  // Tile always creates this child. The offsets below are in face units: the 40-unit bomb at (-42,
  // 42) reaches -62 and 62, flush with the top left corner of the 124-unit face.
  GameObject& face = *tile.FindChild("Face");
  Picture(face, "Body", "tile/bomb", {-42, 42}, {40, 40});
  GameObject& bar = Picture(face, "Bar", "tile/bombBarBg", {0, -52}, {100, 14}).gameObject();
  engine::Image& fill = Picture(bar, "Fill", "tile/bombBar", {0, 0}, {96, 10});
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  // Shows 0.4 of the 96-unit bar, about 38 units, as a fuse partly burnt.
  fill.SetFillAmount(0.4f);
  Picture(face, "Fuse", "tile/fuse", {-32, 59}, {14, 14});
}

void FanBomb(GameObject& root) {
  Board(root, {"kiwi", "pear", "lemon", "peach", "banana"}, -150);
  // Its picture object is also named "Picture", but the sprite is no fruit key, so UseTheme leaves
  // it alone.
  Tile(root, {0, 90}, "tile/fanBomb", 2.0f);
  for (float x : {-230.0f, 230.0f}) {
    // A propeller is the fan bomb's own picture, flying off on its own.
    Picture(root, "Propeller", "tile/fanBomb", {x, 20}, {110, 110}).SetPreserveAspect(true);
    Arrow(root, {x * 0.55f, -55}, x < 0 ? "\u2199" : "\u2198", 70);
  }
}

void GoldBrick(GameObject& root) {
  Board(root, {"kiwi", "pear", "lemon"}, -150);
  GameObject& tile = Tile(root, {0, 70}, TilePicture("peach"), 2.2f);
  // The brick is as large as the face and made after the peach, so it lies on top of it.
  Picture(*tile.FindChild("Face"), "GoldBrick", "tile/goldBrick", {0, 0}, {kFaceSize, kFaceSize});
}

void QuestionTile(GameObject& root) {
  // Before on the left with its own face, after on the right with an ordinary one.
  Tile(root, {-170, 50}, "tile/question", 2.0f, false, "tile/questionFace");
  Arrow(root, {0, 50}, "\u2192", 100);
  Tile(root, {170, 50}, TilePicture("strawberry"), 2.0f);
  Board(root, {"kiwi", "pear", "lemon"}, -170);
}

// Three lightning tiles crushed in the bar strike tiles on the board.
void LightningTile(GameObject& root) {
  for (float x : {-250.0f, 0.0f, 250.0f}) {
    // These tiles stand 250 apart, wider than Board's fixed pitch, so they are placed directly.
    // Comparing x with 0 is exact because the values come straight from the list.
    Tile(root, {x, 110}, TilePicture(x == 0 ? "kiwi" : "banana"));
    Picture(root, "Spark", "fx/spark", {x, 110}, {120, 120});
  }
  for (float x : {-150.0f, 150.0f}) Arrow(root, {x * 0.9f, -20}, x < 0 ? "\u2196" : "\u2197", 70);
  Arrow(root, {0, -20}, "\u2191", 70);
  // Bar uses keys as given, so sprites outside the fruit folder can be passed without Fruits.
  Bar(root, {"tile/lightning", "tile/lightning", "tile/lightning"});
}

void Puzzle(GameObject& root) { Picture(root, "Photo", "ui/photoWall", {0, 0}, {360, 360}); }

}  // namespace

void TutorialPictures::UseTheme(GameObject& root, const TileThemes::Theme& fruit, const TileThemes::Theme& theme) {
  // An empty theme leaves the fruits in place, and the modulo below never divides by zero.
  if (theme.pictures.empty()) return;
  // Children are handled first, at any depth, because a tile's picture sits under its face.
  for (int i = 0; i < root.childCount(); ++i) UseTheme(*root.GetChild(i), fruit, theme);
  auto* image = root.name() == "Picture" ? root.GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  for (std::size_t at = 0; at < fruit.pictures.size(); ++at) {
    if (image->sprite() != TileThemes::SpriteKey(fruit, fruit.pictures[at])) continue;
    // The position in the fruit list decides the replacement, so equal fruits stay equal and sets
    // of three survive. Shorter themes wrap round: index 13 in a theme of 12 takes picture 1. Once
    // changed to another theme, a sprite no longer carries a fruit key, so a further change needs
    // a freshly built picture.
    image->SetSprite(TileThemes::SpriteKey(theme, theme.pictures[at % theme.pictures.size()]));
    return;
  }
}

GameObject& TutorialPictures::Build(GameObject& parent, const std::string& name, TutorialsType type) {
  GameObject& root = Part(parent, name, {0, 0}, {kWidth, kHeight});
  // Made first, so that the whole scene lies over it.
  Picture(root, "Back", "ui/backdrop", {0, 0}, {kWidth, kHeight}, kBoardBack);
  // A type without a case would show the bare backdrop.
  switch (type) {
    case TutorialsType::Gameplay: Gameplay(root); break;
    case TutorialsType::Undo: Undo(root); break;
    case TutorialsType::Hint: Hint(root); break;
    case TutorialsType::Shuffle: Shuffle(root); break;
    case TutorialsType::TileBombTip: TileBomb(root); break;
    case TutorialsType::FanBombTip: FanBomb(root); break;
    case TutorialsType::GoldBrickTip: GoldBrick(root); break;
    case TutorialsType::QuestionTileTip: QuestionTile(root); break;
    case TutorialsType::LightningTileTip: LightningTile(root); break;
    case TutorialsType::Puzzle: Puzzle(root); break;
  }
  return root;
}

}  // namespace tritile
