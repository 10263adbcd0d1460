/*
 * Draws a world onto the page's canvas. Draw prepares the frame and hands over to PaintScene; the
 * Paint methods turn an object's local rectangle or an effect's quads into pixel transforms and
 * pass them to PageCanvas. Painted pictures are uploaded under a text key and found again in
 * uploaded_, so later frames send only their ids. fan_ and quads_ are scratch storage shared
 * between calls, so what they hold is used up before the next object is painted.
 */
#include "platform/web/CanvasSceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/pictures/PictureBook.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/draw/EffectPictures.h"
#include "platform/draw/SpriteSizing.h"
#include "platform/draw/TextPlacement.h"
#include "platform/web/PageCanvas.h"

namespace tritile::platform {

namespace {

// A rectangle of the object's local units (centred, y up) as a box of
// w x h pixels, y down from its top-left.
engine::Affine2 BoxToLocal(const engine::Rect& rect, float w, float h) {
  // A 4 x 2 rectangle centred on the origin with a 40 x 20 box sends pixel (0, 0) to (-2, 1) and
  // pixel (40, 20) to (2, -1). Both w and h are divisors and must not be zero.
  return {rect.size.x / w, 0.0f, 0.0f, -rect.size.y / h, rect.center.x - rect.size.x * 0.5f,
          rect.center.y + rect.size.y * 0.5f};
}

// A box of w x h pixels onto a quad's corners (top-left, top-right,
// bottom-right, bottom-left): the quads are parallelograms.
engine::Affine2 BoxToQuad(const engine::Vec2 (&corners)[4], float w, float h) {
  // The bottom-right corner is not read: it follows from the other three, as corners[0] + across +
  // down.
  const engine::Vec2 across = corners[1] - corners[0];
  const engine::Vec2 down = corners[3] - corners[0];
  return {across.x / w, across.y / w, down.x / h, down.y / h, corners[0].x, corners[0].y};
}

// The page tints a picture once per colour: particles' colours are kept to
// steps too fine to see, so a burst makes a handful of tinted copies, not
// one per particle.
engine::Color Stepped(engine::Color c) {
  // At 32 steps, 0.40 (12.8) and 0.41 (13.12) both round to 13/32, so they share one tinted copy.
  // Alpha stays exact, which keeps fades smooth.
  constexpr float kSteps = 32.0f;
  auto step = [](float v) { return std::round(v * kSteps) / kSteps; };
  return {step(c.r), step(c.g), step(c.b), c.a};
}

// A colour drawn at an object's visible alpha, which already holds the
// colour's own.
engine::Color WithAlpha(engine::Color colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

}  // namespace

engine::Vec2 CanvasSceneRenderer::PixelToCanvas(engine::Vec2 pixel) { return Letterbox().PixelToCanvas(pixel); }

void CanvasSceneRenderer::Draw(const engine::World& world) {
  // Particles move before anything is painted, since PaintParticles reads their state from
  // particles_; the layout cache likewise starts its frame before the first text asks for a block.
  particles_.Advance(world, world.deltaTime());
  layouts_.BeginFrame();
  PageCanvas::Begin(kCanvasColour);
  PaintScene(world, letterbox_);
}

const CanvasSceneRenderer::Uploaded& CanvasSceneRenderer::Upload(const std::string& key,
                                                                 const content::RgbaImage* image) {
  // A missing or empty image is recorded too, without an upload, so a sprite that cannot be
  // painted is not tried again every frame. Callers skip entries whose id is negative.
  Uploaded entry;
  if (image && image->width > 0 && image->height > 0) {
    entry = {nextId_++, image->width, image->height};
    PageCanvas::UploadPicture(entry.id, image->rgba.data(), image->width, image->height);
  }
  return uploaded_.emplace(key, entry).first->second;
}

const CanvasSceneRenderer::Uploaded& CanvasSceneRenderer::Picture(const std::string& sprite, float pixelWidth,
                                                                  float pixelHeight) {
  // The key holds the size that PaintSize returns, not the one asked for, so requests that come to
  // the same paint size share a picture, while one sprite at two paint sizes is uploaded twice.
  const auto [width, height] = SpriteSizing::PaintSize(pixelWidth, pixelHeight);
  const std::string key = sprite + "|" + std::to_string(width) + "x" + std::to_string(height);
  if (auto found = uploaded_.find(key); found != uploaded_.end()) return found->second;
  const auto painted = content::PictureBook::Paint(sprite, width, height);
  return Upload(key, painted ? &*painted : nullptr);
}

const CanvasSceneRenderer::Uploaded& CanvasSceneRenderer::EffectPicture(EffectQuads::Picture picture) {
  const bool dot = picture == EffectQuads::Picture::SoftDot;
  // These keys share the map with the sprites but cannot clash with them, as a sprite's key ends
  // in "|" and its width and height.
  const std::string key = dot ? "fx|dot" : "fx|glow";
  if (auto found = uploaded_.find(key); found != uploaded_.end()) return found->second;
  const content::RgbaImage image = dot ? EffectPictures::SoftDot(EffectPictures::kDotDiameter)
                                       : EffectPictures::GlowStrip(EffectPictures::kGlowHeight);
  return Upload(key, &image);
}

void CanvasSceneRenderer::PaintImage(const engine::Image& image, const engine::Affine2& toPixel) {
  const float alpha = image.VisibleAlpha();
  const engine::Vec2 size = image.gameObject().size();
  if (alpha <= kInvisible || size.x <= 0.0f || size.y <= 0.0f) return;
  const engine::Vec2 scale = toPixel.Scale();
  const float pixelWidth = size.x * scale.x;
  const float pixelHeight = size.y * scale.y;
  // Under half a pixel there is nothing to see, and leaving here also keeps tiny sizes from
  // causing needless paints.
  if (pixelWidth < 0.5f || pixelHeight < 0.5f) return;
  const engine::Color tint = WithAlpha(image.ShownColor(), alpha);

  const TilePicture* tile = nullptr;
  const Uploaded* picture = nullptr;
  // The shape gives PictureRect the picture's proportions; it stays 0 x 0 for an image without a
  // sprite, which is a plain colour.
  int shapeWidth = 0;
  int shapeHeight = 0;
  if (!image.sprite().empty()) {
    if (auto found = tilePictures_.find(image.sprite()); found != tilePictures_.end()) {
      // A tile's glyphs are set in a square.
      tile = &found->second;
      shapeWidth = shapeHeight = 1;
    } else {
      picture = &Picture(image.sprite(), pixelWidth, pixelHeight);
      // A sprite that could not be painted draws nothing, rather than falling through to the plain
      // box below.
      if (picture->id < 0) return;
      shapeWidth = picture->width;
      shapeHeight = picture->height;
    }
  }
  const engine::Rect full = FillGeometry::PictureRect(image, shapeWidth, shapeHeight);
  const float fullWidth = full.size.x * scale.x;
  const float fullHeight = full.size.y * scale.y;
  const int id = picture ? picture->id : -1;
  // Without a picture the box is one unit square, so BoxToLocal has a divisor that is not zero.
  const int boxWidth = picture ? picture->width : 1;
  const int boxHeight = picture ? picture->height : 1;
  const engine::Affine2 pictureToPixel =
      toPixel * BoxToLocal(full, static_cast<float>(boxWidth), static_cast<float>(boxHeight));

  // The fan is settled first because it replaces the ordinary drawing. Its points are in the
  // object's local units, so they travel with toPixel, while the picture has its own transform.
  switch (FillGeometry::RadialFan(image, full, fan_)) {
    case FillGeometry::Radial::Empty:
      return;
    case FillGeometry::Radial::Partial:
      // A radial fill of glyphs is not drawn by any scene: their tiles fill
      // whole.
      if (!tile) PageCanvas::DrawPictureInFan(id, pictureToPixel, boxWidth, boxHeight, tint, toPixel, fan_.points);
      return;
    case FillGeometry::Radial::None:
      break;
  }
  // Both kinds of tile return before CutOf is asked, so a straight fill does not cut them. Those
  // with ink go through the text layout; the others are left to DrawGlyphs.
  if (tile && tile->ink) {
    PaintInkTile(*tile, toPixel, full, std::max(fullWidth, fullHeight), tint);
    return;
  }
  if (tile) {
    PageCanvas::DrawGlyphs(tile->glyphs, tile->ink, toPixel * BoxToLocal(full, fullWidth, fullHeight), fullWidth,
                           fullHeight, tint);
    return;
  }
  FillGeometry::Cut cut;
  if (!FillGeometry::CutOf(image, full, cut)) return;
  // A plain colour fills just the shown part, in a box measured in real pixels. A picture keeps
  // its full transform and is cut by cut.part instead.
  if (!picture) {
    const float w = cut.shown.size.x * scale.x;
    const float h = cut.shown.size.y * scale.y;
    PageCanvas::FillBox(toPixel * BoxToLocal(cut.shown, w, h), w, h, tint);
    return;
  }
  PageCanvas::DrawPicture(id, pictureToPixel, boxWidth, boxHeight, cut.part, tint);
}

// As the desktop sets them: the glyphs at three fifths of the size step,
// in a square as wide as the line or as tall as a line, that square
// filling the tile's picture rectangle; the ink multiplied by the tint, as
// a tinted picture is.
void CanvasSceneRenderer::PaintInkTile(const TilePicture& tile, const engine::Affine2& toPixel, const engine::Rect& full,
                                       float pixels, engine::Color tint) {
  // Whole-number arithmetic: a bucket of 64 gives 192 / 5 = 38, and a bucket of 12 gives 7, which
  // is raised to 8.
  const int pixelSize = std::max(8, SpriteSizing::Bucket(pixels) * 3 / 5);
  const engine::Color ink = tile.InkColour();
  // The box is a million pixels each way so that the glyphs are neither wrapped nor shrunk to fit.
  const TextBlock& block = layouts_.Get(fonts_, "tile", BrowserFontMeasure::Chain("default"), {{tile.glyphs, ink}},
                                        pixelSize, 1e6f, 1e6f);
  if (block.lines.empty()) return;
  const TextLine& line = block.lines.front();
  const float square = std::max({std::ceil(line.width), std::ceil(block.lineSkip), 1.0f});
  const engine::Affine2 boxToPixel = toPixel * BoxToLocal(full, square, square);
  const float left = (square - line.width) * 0.5f;
  const float baseline = (square - std::ceil(block.lineSkip)) * 0.5f + block.ascent;
  // The alpha comes from the tint alone, which already carries the image's visible alpha.
  const engine::Color colour{ink.r * tint.r, ink.g * tint.g, ink.b * tint.b, tint.a};
  for (const TextPiece& piece : line.pieces) {
    PageCanvas::DrawTextPiece(piece.text, BrowserFontMeasure::CssFont(piece.face, block.pixelSize), boxToPixel,
                              left + piece.x, baseline, colour, 0.0f, colour);
  }
}

void CanvasSceneRenderer::PaintText(const engine::Text& text, const engine::Affine2& toPixel) {
  const std::optional<TextPlacement> placement = TextPlacement::Of(text, toPixel);
  if (!placement) return;
  const float alpha = text.VisibleAlpha();
  const std::vector<engine::TextRun> runs = text.Runs();
  if (runs.empty()) return;
  const TextBlock& block = layouts_.Get(fonts_, text.fontRole(), BrowserFontMeasure::Chain(text.fontRole()), runs,
                                        placement->pixelSize, placement->boxWidth, placement->boxHeight);
  const float top = placement->Top(block);
  const bool outlined = text.fontRole() == TextPlacement::kOutlinedRole;
  // The ring grows with the size the layout settled on, not the one requested, and is at least 2
  // pixels wide so that small text keeps its outline.
  const float ring =
      outlined ? std::max(2.0f, static_cast<float>(block.pixelSize) * TextPlacement::kOutlineShare) : 0.0f;
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    const TextLine& line = block.lines[i];
    const float left = placement->Left(line);
    // Baselines step down by one lineSkip: the third line sits at top + 2 * lineSkip + ascent.
    const float baseline = top + static_cast<float>(i) * block.lineSkip + block.ascent;
    for (const TextPiece& piece : line.pieces) {
      const bool emoji = piece.face == BrowserFontMeasure::kEmoji;
      // Clamped so that a piece whose run is out of range takes the nearest run's colour; the
      // early return on empty runs makes index 0 valid.
      const auto run = static_cast<std::size_t>(std::clamp(piece.run, 0, static_cast<int>(runs.size()) - 1));
      // Colour emoji keep their own colours; only the fade reaches them.
      const engine::Color colour = WithAlpha(emoji ? engine::Color::White() : runs[run].color, alpha);
      // Emoji get a ring of 0, so an outlined label does not put an outline around its pictures.
      PageCanvas::DrawTextPiece(piece.text, BrowserFontMeasure::CssFont(piece.face, block.pixelSize),
                                placement->boxToPixel, left + piece.x, baseline, colour, emoji ? 0.0f : ring,
                                WithAlpha(TextPlacement::kOutlineColour, alpha));
    }
  }
}

void CanvasSceneRenderer::DrawQuads() {
  for (const EffectQuads::Quad& quad : quads_) {
    const Uploaded& picture = EffectPicture(quad.picture);
    if (picture.id < 0) continue;
    const auto w = static_cast<float>(picture.width);
    const auto h = static_cast<float>(picture.height);
    PageCanvas::DrawPicture(picture.id, BoxToQuad(quad.corners, w, h), picture.width, picture.height, {},
                            Stepped(quad.colour));
  }
  // Emptied here because neither caller clears the list before filling it for the next effect.
  quads_.clear();
}

void CanvasSceneRenderer::PaintParticles(const engine::ParticleEffect& effect, const Letterbox& letterbox) {
  const auto& particles = particles_.ParticlesOf(effect);
  if (particles.empty()) return;
  // The group's alpha is handed over while the quads are built, so DrawQuads needs no knowledge of
  // the effect's fade.
  EffectQuads::Particles(particles, engine::CanvasGroup::AlphaAt(effect.gameObject()), letterbox, quads_);
  DrawQuads();
}

void CanvasSceneRenderer::PaintLine(const engine::LineEffect& line, const Letterbox& letterbox) {
  // The bolt becomes quads like the particles do and is drawn at once, which keeps it in its place
  // in the paint order.
  EffectQuads::Bolt(line, letterbox, quads_);
  DrawQuads();
}

}  // namespace tritile::platform
