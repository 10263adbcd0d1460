#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineEffect.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "platform/draw/EffectPictures.h"
#include "platform/draw/FillGeometry.h"
#include "platform/draw/TextPlacement.h"
#include "platform/sdl/PaintedPictures.h"

namespace tritile::platform {

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontSet fonts)
    : renderer_(renderer), fonts_(std::move(fonts)), cache_(renderer), sprites_(fonts_, cache_), painter_(renderer) {}

void SceneRenderer::Draw(const engine::World& world, const Letterbox& letterbox) {
  ++frame_;
  cache_.BeginFrame();
  sprites_.BeginFrame();
  layouts_.BeginFrame();
  if (frame_ % 60 == 0) {
    std::erase_if(drawnSizes_, [this](const auto& entry) { return frame_ - entry.second.frame > 1; });
  }
  SDL_SetRenderDrawColor(renderer_, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
  SDL_RenderClear(renderer_);
  SDL_FRect canvas{letterbox.left(), letterbox.top(), letterbox.width(), letterbox.height()};
  // The canvas colour is opaque: filled without blending it looks the
  // same, and the software renderer blends a fill pixel by pixel.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, kCanvasColor.r, kCanvasColor.g, kCanvasColor.b, kCanvasColor.a);
  SDL_RenderFillRectF(renderer_, &canvas);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  PaintScene(world, letterbox);
}

void SceneRenderer::PaintImage(const engine::Image& image, const engine::Affine2& toPixel) {
  float alpha = image.VisibleAlpha();
  engine::Vec2 size = image.gameObject().size();
  if (alpha <= kInvisible || size.x <= 0.0f || size.y <= 0.0f) return;
  engine::Vec2 scale = toPixel.Scale();
  const TextureCache::Entry* entry = sprites_.Get(image.sprite(), size.x * scale.x, size.y * scale.y);
  SDL_Texture* texture = entry ? entry->texture : nullptr;
  if (entry && !texture) return;  // a picture that came out empty

  const engine::Rect full = FillGeometry::PictureRect(image, entry ? entry->width : 0, entry ? entry->height : 0);
  SDL_Color color = GeometryPainter::ToSdl(image.ShownColor(), alpha);
  switch (FillGeometry::RadialFan(image, full, fan_)) {
    case FillGeometry::Radial::Empty:
      return;
    case FillGeometry::Radial::Partial:
      painter_.Fan(toPixel, texture, fan_.points, fan_.picture, color);
      return;
    case FillGeometry::Radial::None:
      break;
  }
  FillGeometry::Cut cut;
  if (!FillGeometry::CutOf(image, full, cut)) return;
  if (cut.whole && texture && DrawImageExact(image, toPixel, cut.shown, color)) return;
  painter_.Quad(toPixel, texture, cut.shown, {cut.part.left, cut.part.top, cut.part.width, cut.part.height}, color);
}

bool SceneRenderer::AtRest(const engine::Image& image, int width, int height, SDL_Color color) {
  auto [it, first] = drawnSizes_.try_emplace(&image);
  DrawnSize& last = it->second;
  // Not drawn last frame (new, or shown again): nothing says it moves, and
  // a still picture then gets its exact copy on its first frame.
  bool same = last.width == width && last.height == height && last.color.r == color.r &&
              last.color.g == color.g && last.color.b == color.b && last.color.a == color.a;
  bool rest = first || last.frame + 1 != frame_ || same;
  last = {width, height, color, frame_};
  return rest;
}

// An upright picture at rest is drawn from a copy made at exactly its pixel
// size. The software renderer scales a blended texture through temporary
// surfaces, and tints through a per-pixel path, each several times slower
// than a plain copy, and a level has hundreds of tiles (most of them
// shaded under others). The copy has the tint baked in. A picture that
// grows, shrinks or fades keeps the scaled, tinted draw, so an animation
// does not make a copy per frame.
bool SceneRenderer::DrawImageExact(const engine::Image& image, const engine::Affine2& toPixel, const engine::Rect& shown, SDL_Color color) {
  if (std::fabs(toPixel.b) >= 1e-6f || std::fabs(toPixel.c) >= 1e-6f || toPixel.a <= 0.0f || toPixel.d >= 0.0f) {
    return false;
  }
  engine::Vec2 topLeft = toPixel.Apply({shown.center.x - shown.size.x * 0.5f, shown.center.y + shown.size.y * 0.5f});
  engine::Vec2 bottomRight = toPixel.Apply({shown.center.x + shown.size.x * 0.5f, shown.center.y - shown.size.y * 0.5f});
  int width = static_cast<int>(std::lround(bottomRight.x - topLeft.x));
  int height = static_cast<int>(std::lround(bottomRight.y - topLeft.y));
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return false;
  if (!AtRest(image, width, height, color)) return false;
  engine::Vec2 size = image.gameObject().size();
  engine::Vec2 scale = toPixel.Scale();
  const TextureCache::Entry* exact = sprites_.Exact(image.sprite(), size.x * scale.x, size.y * scale.y, width, height, color);
  if (!exact || !exact->texture) return false;
  SDL_Rect to{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)), width, height};
  painter_.Copy(exact->texture, to, exact->opaque);
  return true;
}

const TextureCache::Entry& SceneRenderer::Piece(const TextPiece& piece, int pixelSize) {
  bool emoji = piece.face >= 0 && fonts_.face(piece.face).colorEmoji;
  // Glyphs are rasterised white and tinted when drawn, so a colour change
  // or a fade reuses them. Emoji come in one size and are scaled.
  std::string key = "txt|" + std::to_string(piece.face) + '|' + std::to_string(emoji ? 0 : pixelSize) + '|' + piece.text;
  return cache_.Get(key, [this, &piece, pixelSize]() -> SDL_Surface* {
    TTF_Font* font = fonts_.Font(piece.face, pixelSize);
    if (!font || piece.text.empty()) return nullptr;
    return TTF_RenderUTF8_Blended(font, piece.text.c_str(), {255, 255, 255, 255});
  });
}

void SceneRenderer::PaintText(const engine::Text& text, const engine::Affine2& toPixel) {
  const std::optional<TextPlacement> placement = TextPlacement::Of(text, toPixel);
  if (!placement) return;
  const float alpha = text.VisibleAlpha();
  std::vector<engine::TextRun> runs = text.Runs();
  const TextBlock& block = layouts_.Get(fonts_, text.fontRole(), fonts_.Chain(text.fontRole()), runs,
                                        placement->pixelSize, placement->boxWidth, placement->boxHeight);
  if (block.lines.empty()) return;
  const float top = placement->Top(block);
  const engine::Affine2& blockToPixel = placement->boxToPixel;

  // The outline is the glyphs themselves in the outline colour, drawn
  // around the spot in eight directions before the glyphs.
  const bool outlined = text.fontRole() == TextPlacement::kOutlinedRole;
  const float ring = std::max(2.0f, static_cast<float>(block.pixelSize) * TextPlacement::kOutlineShare);
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    const TextLine& line = block.lines[i];
    float left = placement->Left(line);
    float baseline = top + static_cast<float>(i) * block.lineSkip + block.ascent;
    for (const TextPiece& piece : line.pieces) {
      const TextureCache::Entry& entry = Piece(piece, block.pixelSize);
      if (!entry.texture) continue;
      bool emoji = fonts_.face(piece.face).colorEmoji;
      float s = emoji ? FontSet::EmojiScale(block.pixelSize) : 1.0f;
      float w = static_cast<float>(entry.width) * s;
      float h = static_cast<float>(entry.height) * s;
      float y = baseline - fonts_.Ascent(piece.face, block.pixelSize);
      float x = left + piece.x;
      const engine::TextRun& run = runs[static_cast<std::size_t>(std::clamp(piece.run, 0, static_cast<int>(runs.size()) - 1))];
      SDL_Color color = GeometryPainter::ToSdl(emoji ? engine::Color::White() : run.color, alpha);
      engine::Rect rect{{x + w * 0.5f, -(y + h * 0.5f)}, {w, h}};
      // blockToPixel expects y down; the rect above is in y-up form, so
      // flip it back through a local matrix.
      engine::Affine2 flip{1, 0, 0, -1, 0, 0};
      if (outlined && !emoji) {
        const SDL_Color dark = GeometryPainter::ToSdl(TextPlacement::kOutlineColour, alpha);
        for (int d = 0; d < 8; ++d) {
          const float angle = static_cast<float>(d) * std::numbers::pi_v<float> / 4.0f;
          engine::Rect around = rect;
          around.center.x += ring * std::cos(angle);
          around.center.y += ring * std::sin(angle);
          painter_.Quad(blockToPixel * flip, entry.texture, around, {0, 0, 1, 1}, dark);
        }
      }
      painter_.Quad(blockToPixel * flip, entry.texture, rect, {0, 0, 1, 1}, color);
    }
  }
}

const TextureCache::Entry& SceneRenderer::Builtin(EffectQuads::Picture picture) {
  const bool dot = picture == EffectQuads::Picture::SoftDot;
  return cache_.Get(dot ? "fx|dot" : "fx|glow", [dot]() -> SDL_Surface* {
    return PaintedPictures::ToSurface(dot ? EffectPictures::SoftDot(EffectPictures::kDotDiameter)
                                 : EffectPictures::GlowStrip(EffectPictures::kGlowHeight));
  });
}

void SceneRenderer::DrawQuads() {
  for (const EffectQuads::Quad& quad : quads_) {
    painter_.PixelQuad(Builtin(quad.picture).texture, quad.corners, {0, 0, 1, 1},
                       GeometryPainter::ToSdl(quad.colour, quad.colour.a));
  }
  quads_.clear();
}

void SceneRenderer::PaintParticles(const engine::ParticleEffect& effect, const Letterbox& letterbox) {
  const auto& particles = particles_.ParticlesOf(effect);
  if (particles.empty()) return;
  EffectQuads::Particles(particles, engine::CanvasGroup::AlphaAt(effect.gameObject()), letterbox, quads_);
  DrawQuads();
}

void SceneRenderer::PaintLine(const engine::LineEffect& line, const Letterbox& letterbox) {
  EffectQuads::Bolt(line, letterbox, quads_);
  DrawQuads();
}

}  // namespace tritile::platform
