/*
 * Builds tile objects and the animation controller they share. BuildTile makes the face, the
 * picture and an optional gold brick and wires them into TileClick; the Ensure methods add a coin,
 * bomb or question skin later and hand back the existing one on a repeated call. A late coin or
 * bomb takes its place among the face's children, copies the face's present colour and joins
 * tintedImages so that later tints reach it. Clip events find their handlers by name, so the
 * strings here must match those registered with On.
 */
#include "level/TileFactory.h"

#include <initializer_list>

#include "engine/World.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxTrigger2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "level/QuestionSkin.h"
#include "level/TileBomb.h"
#include "level/TileClick.h"

namespace tritile {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;
using engine::Keyframe;

// The bomb's countdown: a deep red-brown that reads on the light plate.
constexpr engine::Color kCountdownInk{0.45f, 0.08f, 0.05f, 1.0f};

GameObject& Child(engine::World& world, GameObject& parent, const char* name, engine::Vec2 size,
                  engine::Vec2 at = {}) {
  GameObject& o = world.CreateObject(name, &parent);
  o.SetSize(size);
  o.SetLocalPosition(at);
  return o;
}

// Only the face passes true for raycast, so a picture or marker image drawn over it does not take
// the tap.
engine::Image& AddImage(GameObject& o, std::string sprite, bool raycast = false) {
  auto& image = o.AddComponent<engine::Image>(std::move(sprite));
  image.SetRaycastTarget(raycast);
  return image;
}

std::shared_ptr<AnimationClip> ScaleClip(const char* name, float length,
                                         std::vector<Keyframe<float>> keys) {
  // Both axes get the same keys, so the tile scales evenly. The first track copies them and the
  // second may move them away, so the two calls must keep this order.
  auto clip = std::make_shared<AnimationClip>(name, length);
  clip->AddTrack("", AnimatedProperty::ScaleX, keys);
  clip->AddTrack("", AnimatedProperty::ScaleY, std::move(keys));
  return clip;
}

// Where the markers sit among the face's children, in drawing order: the
// coin over the picture, the bomb over the coin.
int MarkerIndex(const GameObject& face, std::initializer_list<const char*> before) {
  int index = 1;  // behind the picture
  for (const char* name : before) {
    // The coin passes no names and gets 1. The bomb passes "Coin" and gets 2 on a tile with a
    // coin, 1 on a tile without.
    if (face.FindChild(name)) ++index;
  }
  return index;
}

// A part made late takes the colour the tint gave its siblings: the
// tint reaches the face's children and their children.
void TintLikeFace(GameObject& part, const GameObject& face) {
  // The tile may be covered, and so grey, when the part is made; a part left white would stand out
  // until the next tint.
  const auto* faceImage = face.GetComponent<engine::Image>();
  if (!faceImage) return;
  auto tint = [&](GameObject& o) {
    if (auto* image = o.GetComponent<engine::Image>()) image->SetColor(faceImage->color());
  };
  tint(part);
  for (int i = 0; i < part.childCount(); ++i) tint(*part.GetChild(i));
}

// The images of a part of the face and of its children join those the
// tile's tint colours.
void ListTinted(TileClick& tile, const GameObject& part) {
  auto list = [&](const GameObject& o) {
    if (auto* image = o.GetComponent<engine::Image>()) tile.tintedImages.emplace_back(image);
  };
  list(part);
  for (int i = 0; i < part.childCount(); ++i) list(*part.GetChild(i));
}

GameObject& BuildTile(engine::World& world, GameObject* parent, const std::string& tag,
                      const std::string& pictureSprite, bool goldBrick) {
  GameObject& tile = world.CreateObject("Tile", parent);
  tile.SetTag(tag);
  tile.SetSize({TileFactory::kTileSize, TileFactory::kTileSize});

  GameObject& face = Child(world, tile, "Face", {124, 124});
  AddImage(face, "tile/face", true);
  GameObject& picture = Child(world, face, "Picture", {92, 92}, {0, 4});
  engine::Image& pictureImage = AddImage(picture, pictureSprite);
  pictureImage.SetPreserveAspect(true);

  if (goldBrick) {
    GameObject& brick = Child(world, face, "GoldBrick", {124, 124});
    AddImage(brick, "tile/goldBrick");
    brick.SetTag(kGoldBrickMarkerTag);
    // The particles start hidden, while the brick shows from the start.
    GameObject& particles = Child(world, face, "GoldBrickParticles", {124, 124});
    particles.AddComponent<engine::ParticleEffect>();
    particles.SetActive(false);
  }

  // TileClick looks the Animator up in its Awake, so the Animator goes on first.
  auto& animator = tile.AddComponent<engine::Animator>(TileFactory::Controller());
  animator.SetEnabled(false);
  tile.AddComponent<engine::BoxTrigger2D>(
      engine::Vec2{TileFactory::kTriggerSize, TileFactory::kTriggerSize});
  auto& click = tile.AddComponent<TileClick>();
  click.face = face;
  click.picture = pictureImage;
  click.tintedImages.reserve(4);  // the face, the picture and a marker or two
  click.tintedImages.emplace_back(face.GetComponent<engine::Image>());
  // Takes in the picture and, on a gold-brick tile, the brick. An image left out would stay bright
  // when the tile is covered.
  for (int i = 0; i < face.childCount(); ++i) ListTinted(click, *face.GetChild(i));
  return tile;
}

}  // namespace

engine::Prefab TileFactory::Tile(std::string tag, std::string pictureSprite) {
  // The lambda keeps its own copies of both strings, because it can run after this call has
  // returned.
  return {tag, [tag, pictureSprite](engine::World& w, GameObject* parent) -> GameObject& {
            return BuildTile(w, parent, tag, pictureSprite, false);
          }};
}

// CrushEndAnimEvent checks this tag before it reports a crushed fan bomb.
engine::Prefab TileFactory::FanBombTile() { return Tile(kFanBombTileTag, "tile/fanBomb"); }

// LightningAnimMiddle does nothing on a tile without this tag.
engine::Prefab TileFactory::LightningTile() { return Tile(kLightningTileTag, "tile/lightning"); }

engine::Prefab TileFactory::GoldBrickTile(std::string tag, std::string pictureSprite) {
  return {tag, [tag, pictureSprite](engine::World& w, GameObject* parent) -> GameObject& {
            return BuildTile(w, parent, tag, pictureSprite, true);
          }};
}

GameObject* TileFactory::EnsureCoinPart(TileClick& tile) {
  if (tile.coinMarker) return tile.coinMarker.get();
  GameObject* face = tile.Face();
  if (!face) return nullptr;
  engine::World& world = face->world();
  engine::World::BuildScope scope(world);
  GameObject& coin = Child(world, *face, "Coin", {44, 44}, {38, -38});
  AddImage(coin, "tile/coin");
  // HasCoin reads the marker's active flag, so the tile counts as having no coin until a caller
  // shows it.
  coin.SetActive(false);
  coin.SetSiblingIndex(MarkerIndex(*face, {}));
  TintLikeFace(coin, *face);
  ListTinted(tile, coin);
  tile.coinMarker = coin;
  return &coin;
}

TileBomb* TileFactory::EnsureBombPart(TileClick& tile) {
  if (tile.tileBomb) return tile.tileBomb.get();
  GameObject* face = tile.Face();
  if (!face) return nullptr;
  engine::World& world = face->world();
  engine::World::BuildScope scope(world);
  // The bomb keeps to the top left corner, clear of most of the picture;
  // in its last seconds a light plate with a dark number covers it there.
  GameObject& bomb = Child(world, *face, "Bomb", {124, 124});
  // Half the face is 62, so a 40 wide body centred at -42, 42 spans -62 to -22 across and 22 to 62
  // up, flush with the corner.
  GameObject& body = Child(world, bomb, "Body", {40, 40}, {-42, 42});
  AddImage(body, "tile/bomb");
  GameObject& bar = Child(world, bomb, "Bar", {100, 14}, {0, -52});
  AddImage(bar, "tile/bombBarBg");
  // At 96 by 10 inside 100 by 14, the fill leaves a rim of 2 units on each side.
  engine::Image& fill = AddImage(Child(world, bar, "Fill", {96, 10}), "tile/bombBar");
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  GameObject& fuse = Child(world, bomb, "Fuse", {14, 14}, {-32, 59});
  AddImage(fuse, "tile/fuse");
  GameObject& panel = Child(world, bomb, "CountDownPanel", {50, 42}, {-39, 39});
  AddImage(panel, "tile/face");
  auto& number = Child(world, panel, "Number", {50, 42}).AddComponent<engine::Text>();
  number.SetFontSize(32);
  number.SetFontRole("title");
  number.SetColor(kCountdownInk);
  panel.SetActive(false);
  bomb.SetActive(false);
  bomb.SetSiblingIndex(MarkerIndex(*face, {"Coin"}));
  // Body, Bar, Fuse and CountDownPanel take the tint. Fill and Number lie one level deeper, so
  // they keep their own colours.
  TintLikeFace(bomb, *face);
  ListTinted(tile, bomb);

  auto& tileBomb = tile.gameObject().AddComponent<TileBomb>();
  tileBomb.marker = bomb;
  tileBomb.body = body;
  tileBomb.bar = bar;
  tileBomb.fuse = fuse;
  tileBomb.bombTimerBar = fill;
  tileBomb.bombCountDownPanel = panel;
  tileBomb.bombCountDownPanelText = number;
  // TileClick reaches the bomb through this handle alone. Until it is set the tile reads as having
  // no bomb, and another call would build a second one.
  tile.tileBomb = tileBomb;
  return &tileBomb;
}

QuestionSkin* TileFactory::EnsureQuestionSkin(TileClick& tile) {
  if (tile.questionSkin) return tile.questionSkin.get();
  GameObject* face = tile.Face();
  auto* faceImage = face ? face->GetComponent<engine::Image>() : nullptr;
  // The skin works on the face image and picture that already exist, so no part has to be placed
  // or tinted here.
  if (!faceImage || !tile.picture) return nullptr;
  engine::World::BuildScope scope(face->world());
  auto& skin = tile.gameObject().AddComponent<QuestionSkin>();
  skin.faceImage = *faceImage;
  skin.picture = tile.picture;
  tile.questionSkin = skin;
  return &skin;
}

std::shared_ptr<const engine::AnimatorController> TileFactory::Controller() {
  // Built once, on the first call; later calls return the same pointer, so the clips are not made
  // again for each tile.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("Tile");
    c->AddBool("IsFlying").AddBool("QuestionTileFlip").AddBool("IsCrushing").AddBool(
        "IsElectricCrushing");

    // A brief swell only; TileClick::Move carries the tile to its slot and may outlast this clip.
    auto fly = ScaleClip("Fly", 0.2f, {{0, 1.0f}, {0.08f, 1.12f}, {0.2f, 1.0f}});
    // The tile leaves for the bar the moment it lifts off.
    fly->AddEvent(0, "SendTileToSlot");
    auto crush = ScaleClip("Crush", 0.25f, {{0, 1.0f}, {0.08f, 1.2f}, {0.25f, 0.0f}});
    // A lightning tile strikes from the middle of its own (normal) crush;
    // other tiles ignore the event.
    crush->AddEvent(0.125f, "LightningAnimMiddle");
    // The scale reaches 0 at this same moment, so the tile has shrunk away when CrushEndAnimEvent
    // destroys it.
    crush->AddEvent(0.25f, "CrushEndAnimEvent");
    // This clip has no LightningAnimMiddle, so a lightning tile crushed this way does not strike.
    auto electric = ScaleClip("ElectricCrush", 0.4f, {{0, 1.0f}, {0.2f, 1.15f}, {0.4f, 0.0f}});
    electric->AddEvent(0.4f, "CrushEndAnimEvent");
    auto flip = std::make_shared<AnimationClip>("QuestionFlip", 0.4f);
    // The width is 0 at 0.2 s, so the tile is edge-on when the middle event fires and a change of
    // its look goes unseen.
    flip->AddTrack("", AnimatedProperty::ScaleX, {{0, 1.0f}, {0.2f, 0.0f}, {0.4f, 1.0f}});
    flip->AddEvent(0, "QuestionFlipStartAnimEvent");
    flip->AddEvent(0.2f, "QuestionFlipMiddleAnimEvent");
    // TileClick clears the flag here and then searches the slots, a search that other tiles start
    // as soon as they land.
    flip->AddEvent(0.4f, "QuestionFlipEndAnimEvent");

    c->AddState("Idle", nullptr);
    c->AddState("Fly", fly);
    c->AddState("Crush", crush);
    c->AddState("ElectricCrush", electric);
    c->AddState("QuestionFlip", flip);
    // A crush can start from any state, even in mid-flight. No transition leads back, since the
    // end event destroys the tile.
    c->AddAnyStateTransition("Crush").WhenBool("IsCrushing", true);
    c->AddAnyStateTransition("ElectricCrush").WhenBool("IsElectricCrushing", true);
    c->AddTransition("Idle", "Fly").WhenBool("IsFlying", true);
    // The flag clears on arrival, or at once when SendTileToSlot finds no free slot, which leaves
    // the tile ready for another tap.
    c->AddTransition("Fly", "Idle").WhenBool("IsFlying", false);
    // A landing tile must pass through Idle first, so Move clears IsFlying before it sets this
    // flag.
    c->AddTransition("Idle", "QuestionFlip").WhenBool("QuestionTileFlip", true);
    c->AddTransition("QuestionFlip", "Idle").WhenBool("QuestionTileFlip", false);
    return c;
  }();
  return controller;
}

}  // namespace tritile
