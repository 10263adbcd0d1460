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
#include "platform/sdl/Shapes.h"

namespace tritile::platform {

namespace {

constexpr float kInvisible = 0.002f;

// Pixels of the target per world unit, with the canvas's y pointing down.
engine::Affine2 WorldToPixel(const Letterbox& box) {
  float s = box.scale() * engine::World::kCanvasUnitsPerWorldUnit;
  return {s, 0.0f, 0.0f, -s, box.left() + engine::World::kCanvasWidth * 0.5f * box.scale(),
          box.top() + engine::World::kCanvasHeight * 0.5f * box.scale()};
}

// Where a point of `rect` is, as a fraction of it: x from the left, y from
// the top, as texture coordinates go.
engine::Vec2 Fraction(const engine::Rect& rect, engine::Vec2 p) {
  return {(p.x - (rect.center.x - rect.size.x * 0.5f)) / rect.size.x,
          ((rect.center.y + rect.size.y * 0.5f) - p.y) / rect.size.y};
}

// The point where a ray from the centre leaves the rectangle.
engine::Vec2 EdgePoint(const engine::Rect& rect, float degrees) {
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  engine::Vec2 d{std::cos(r), std::sin(r)};
  float tx = std::fabs(d.x) > 1e-6f ? rect.size.x * 0.5f / std::fabs(d.x) : 1e30f;
  float ty = std::fabs(d.y) > 1e-6f ? rect.size.y * 0.5f / std::fabs(d.y) : 1e30f;
  return rect.center + d * std::min(tx, ty);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontSet fonts)
    : renderer_(renderer), fonts_(std::move(fonts)), cache_(renderer), sprites_(fonts_, cache_), painter_(renderer) {}

int SceneRenderer::QuantizedPixelSize(float pixels) {
  if (pixels <= 20.0f) return std::max(1, static_cast<int>(std::lround(pixels)));
  int step = std::max(1, static_cast<int>(pixels / 16.0f));
  return std::max(step, static_cast<int>(std::lround(pixels / static_cast<float>(step))) * step);
}

engine::Affine2 SceneRenderer::LocalToPixel(const engine::GameObject& object, const Letterbox& letterbox) {
  return WorldToPixel(letterbox) * object.WorldMatrix();
}

void SceneRenderer::Draw(const engine::World& world, const Letterbox& letterbox) {
  ++frame_;
  cache_.BeginFrame();
  sprites_.BeginFrame();
  if (frame_ % 60 == 0) {
    std::erase_if(layouts_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > 180; });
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
  world.ForEachInDrawOrder([&](engine::GameObject& object) {
    if (!object.isDestroying()) DrawObject(object, letterbox);
  });
}

void SceneRenderer::DrawObject(const engine::GameObject& object, const Letterbox& letterbox) {
  bool any = false;
  for (const auto& component : object.components()) {
    if (!component->isDestroying() && component->enabled()) any = true;
  }
  if (!any) return;
  engine::Affine2 toPixel = LocalToPixel(object, letterbox);
  for (const auto& component : object.components()) {
    if (component->isDestroying() || !component->enabled()) continue;
    if (const auto* image = dynamic_cast<const engine::Image*>(component.get())) {
      DrawImage(*image, toPixel);
    } else if (const auto* text = dynamic_cast<const engine::Text*>(component.get())) {
      DrawText(*text, toPixel);
    } else if (const auto* effect = dynamic_cast<const engine::ParticleEffect*>(component.get())) {
      DrawParticles(*effect, letterbox);
    } else if (const auto* line = dynamic_cast<const engine::LineEffect*>(component.get())) {
      DrawLine(*line, letterbox);
    }
  }
}

void SceneRenderer::DrawImage(const engine::Image& image, const engine::Affine2& toPixel) {
  float alpha = image.VisibleAlpha();
  engine::Vec2 size = image.gameObject().size();
  if (alpha <= kInvisible || size.x <= 0.0f || size.y <= 0.0f) return;
  engine::Vec2 scale = toPixel.Scale();
  const TextureCache::Entry* entry = sprites_.Get(image.sprite(), size.x * scale.x, size.y * scale.y);
  SDL_Texture* texture = entry ? entry->texture : nullptr;
  if (entry && !texture) return;  // a picture that came out empty

  // The whole picture's rectangle: the object's, or the largest one of the
  // picture's own shape inside it.
  engine::Rect full{{0, 0}, size};
  if (image.preserveAspect() && entry && entry->width > 0 && entry->height > 0) {
    float aspect = static_cast<float>(entry->width) / static_cast<float>(entry->height);
    if (size.x / size.y > aspect) {
      full.size.x = size.y * aspect;
    } else {
      full.size.y = size.x / aspect;
    }
  }
  SDL_Color color = GeometryPainter::ToSdl(image.color(), alpha);

  if (image.fillMethod() == engine::FillMethod::Radial360) {
    engine::RadialSweep sweep = image.FilledSweep();
    if (std::fabs(sweep.sweepDegrees) < 0.01f) return;
    if (std::fabs(sweep.sweepDegrees) < 359.99f) {
      float from = sweep.startDegrees;
      float to = sweep.startDegrees + sweep.sweepDegrees;
      std::vector<float> angles = {from, to};
      float lo = std::min(from, to);
      float hi = std::max(from, to);
      float corner = std::atan2(full.size.y, full.size.x) * 180.0f / std::numbers::pi_v<float>;
      for (float base : {corner, 180.0f - corner, 180.0f + corner, 360.0f - corner}) {
        for (float a = base - 720.0f; a <= hi; a += 360.0f) {
          if (a > lo && a < hi) angles.push_back(a);
        }
      }
      if (to > from) {
        std::sort(angles.begin(), angles.end());
      } else {
        std::sort(angles.begin(), angles.end(), std::greater<>());
      }
      std::vector<engine::Vec2> points = {full.center};
      for (float a : angles) points.push_back(EdgePoint(full, a));
      std::vector<engine::Vec2> uv;
      for (engine::Vec2 p : points) uv.push_back(Fraction(full, p));
      painter_.Fan(toPixel, texture, points, uv, color);
      return;
    }
  }
  // Horizontal and vertical fills cut the picture rather than squash it.
  engine::Rect filled = image.FilledRect();
  engine::Vec2 topLeft = Fraction({{0, 0}, size}, {filled.center.x - filled.size.x * 0.5f, filled.center.y + filled.size.y * 0.5f});
  engine::Vec2 extent{filled.size.x / size.x, filled.size.y / size.y};
  if (extent.x <= 0.0f || extent.y <= 0.0f) return;
  engine::Rect shown{{full.center.x - full.size.x * 0.5f + full.size.x * (topLeft.x + extent.x * 0.5f),
              full.center.y + full.size.y * 0.5f - full.size.y * (topLeft.y + extent.y * 0.5f)},
             {full.size.x * extent.x, full.size.y * extent.y}};
  bool whole = extent.x > 0.9999f && extent.y > 0.9999f;
  if (whole && texture && DrawImageExact(image, toPixel, shown, color)) return;
  painter_.Quad(toPixel, texture, shown, {topLeft.x, topLeft.y, extent.x, extent.y}, color);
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

const TextBlock& SceneRenderer::Layout(const engine::Text& text, const std::vector<engine::TextRun>& runs, int pixelSize,
                                       float maxWidth, float maxHeight) {
  std::string key = text.fontRole();
  key += '|' + std::to_string(pixelSize) + '|' + std::to_string(static_cast<int>(maxWidth)) + '|' +
         std::to_string(static_cast<int>(maxHeight));
  std::vector<std::string> texts;
  for (const engine::TextRun& run : runs) {
    key += '\x1f';
    key += run.text;
    texts.push_back(run.text);
  }
  auto it = layouts_.find(key);
  if (it == layouts_.end()) {
    CachedLayout layout{TextLayout::Lay(fonts_, fonts_.Chain(text.fontRole()), texts, pixelSize, maxWidth, maxHeight),
                        0};
    it = layouts_.emplace(std::move(key), std::move(layout)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.block;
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

void SceneRenderer::DrawText(const engine::Text& text, const engine::Affine2& toPixel) {
  float alpha = text.VisibleAlpha();
  if (alpha <= kInvisible || text.text().empty()) return;
  engine::Vec2 size = text.gameObject().size();
  engine::Vec2 scale = toPixel.Scale();
  if (scale.x <= 0.0f || scale.y <= 0.0f) return;
  float wanted = text.fontSize() * scale.y;
  if (wanted < 1.0f) return;
  int pixelSize = QuantizedPixelSize(wanted);
  // The layout is made at the rounded size; everything is drawn scaled by
  // what the rounding took away.
  float k = wanted / static_cast<float>(pixelSize);
  float boxW = size.x * scale.x / k;
  float boxH = size.y * scale.y / k;
  std::vector<engine::TextRun> runs = text.Runs();
  const TextBlock& block = Layout(text, runs, pixelSize, boxW, boxH);
  if (block.lines.empty()) return;

  int align = static_cast<int>(text.alignment());
  int column = align % 3;  // left, centre, right
  int row = align / 3;     // upper, middle, lower
  float top = row == 0 ? 0.0f : row == 1 ? (boxH - block.height()) * 0.5f : boxH - block.height();
  // Block pixels (y down from the box's top-left) to the object's units.
  engine::Affine2 blockToLocal{k / scale.x, 0.0f, 0.0f, -k / scale.y, -size.x * 0.5f, size.y * 0.5f};
  engine::Affine2 blockToPixel = toPixel * blockToLocal;

  // The outline is the glyphs themselves in the outline colour, drawn
  // around the spot in eight directions before the glyphs.
  const bool outlined = text.fontRole() == FontSet::kOutlinedRole;
  const float ring = std::max(2.0f, static_cast<float>(block.pixelSize) * kOutlineShare);
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    const TextLine& line = block.lines[i];
    float left = column == 0 ? 0.0f : column == 1 ? (boxW - line.width) * 0.5f : boxW - line.width;
    float baseline = top + static_cast<float>(i) * block.lineSkip + block.ascent;
    for (const TextPiece& piece : line.pieces) {
      const TextureCache::Entry& entry = Piece(piece, block.pixelSize);
      if (!entry.texture) continue;
      bool emoji = fonts_.face(piece.face).colorEmoji;
      float s = emoji ? TextLayout::EmojiScale(block.pixelSize) : 1.0f;
      float w = static_cast<float>(entry.width) * s;
      float h = static_cast<float>(entry.height) * s;
      float y = baseline - TextLayout::Ascent(fonts_, piece.face, block.pixelSize);
      float x = left + piece.x;
      const engine::TextRun& run = runs[static_cast<std::size_t>(std::clamp(piece.run, 0, static_cast<int>(runs.size()) - 1))];
      SDL_Color color = GeometryPainter::ToSdl(emoji ? engine::Color::White() : run.color, alpha);
      engine::Rect rect{{x + w * 0.5f, -(y + h * 0.5f)}, {w, h}};
      // blockToPixel expects y down; the rect above is in y-up form, so
      // flip it back through a local matrix.
      engine::Affine2 flip{1, 0, 0, -1, 0, 0};
      if (outlined && !emoji) {
        const SDL_Color dark = GeometryPainter::ToSdl(kOutlineColor, alpha);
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

const TextureCache::Entry& SceneRenderer::Builtin(const char* key) {
  return cache_.Get(key, [key]() -> SDL_Surface* {
    if (std::string_view(key) == "fx|dot") return Shapes::SoftDot(64);
    return Shapes::GlowStrip(32);
  });
}

void SceneRenderer::DrawParticles(const engine::ParticleEffect& effect, const Letterbox& letterbox) {
  const auto& particles = particles_.ParticlesOf(effect);
  if (particles.empty()) return;
  const TextureCache::Entry& dot = Builtin("fx|dot");
  float groupAlpha = engine::CanvasGroup::AlphaAt(effect.gameObject());
  for (const auto& p : particles) {
    float fade = 1.0f - p.age / p.life;
    engine::Vec2 c = letterbox.CanvasToPixel(p.position);
    float r = p.size * letterbox.scale() * (0.6f + 0.4f * fade);
    const engine::Vec2 corners[4] = {{c.x - r, c.y - r}, {c.x + r, c.y - r}, {c.x + r, c.y + r}, {c.x - r, c.y + r}};
    painter_.PixelQuad(dot.texture, corners, {0, 0, 1, 1}, GeometryPainter::ToSdl(p.color, fade * groupAlpha));
  }
}

void SceneRenderer::DrawLine(const engine::LineEffect& line, const Letterbox& letterbox) {
  const auto& points = line.points();
  if (points.size() < 2 || line.color().a <= kInvisible) return;
  const TextureCache::Entry& glow = Builtin("fx|glow");
  const TextureCache::Entry& dot = Builtin("fx|dot");
  engine::Affine2 toPixel = WorldToPixel(letterbox);
  float pixelsPerWorld = letterbox.scale() * engine::World::kCanvasUnitsPerWorldUnit;
  float groupAlpha = engine::CanvasGroup::AlphaAt(line.gameObject());
  engine::Color core = line.color();
  engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color hot{(core.r + white.r) * 0.5f, (core.g + white.g) * 0.5f, (core.b + white.b) * 0.5f, core.a};
  // A wide soft halo, then the bright core over it.
  struct Pass {
    float width;
    engine::Color color;
    float alpha;
  };
  const Pass passes[] = {{line.width() * 5.0f, core, 0.45f}, {line.width() * 1.6f, hot, 1.0f}};
  for (const Pass& pass : passes) {
    float half = std::max(1.0f, pass.width * pixelsPerWorld * 0.5f);
    SDL_Color color = GeometryPainter::ToSdl(pass.color, pass.color.a * pass.alpha * groupAlpha);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      engine::Vec2 a = toPixel.Apply(points[i]);
      engine::Vec2 b = toPixel.Apply(points[i + 1]);
      engine::Vec2 d = b - a;
      float length = d.Length();
      if (length < 1e-3f) continue;
      engine::Vec2 n{-d.y / length * half, d.x / length * half};
      const engine::Vec2 corners[4] = {a + n, b + n, b - n, a - n};
      painter_.PixelQuad(glow.texture, corners, {0, 0, 1, 1}, color);
      // A soft dot on every joint hides the notch between two segments.
      const engine::Vec2 joint[4] = {{b.x - half, b.y - half}, {b.x + half, b.y - half}, {b.x + half, b.y + half},
                             {b.x - half, b.y + half}};
      if (i + 2 < points.size()) painter_.PixelQuad(dot.texture, joint, {0, 0, 1, 1}, color);
    }
  }
}

}  // namespace tritile::platform
