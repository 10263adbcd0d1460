#include "platform/web/CanvasSceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "content/pictures/PictureBook.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/web/PageCanvas.h"

namespace tritile::platform {

namespace {

constexpr float kInvisible = 0.002f;
constexpr int kLargestPicture = 2048;

// Pictures are painted at sizes in steps of about a sixteenth, so a tile
// that grows in an animation is painted a few times, not every frame.
int Bucket(float pixels) {
  if (pixels <= 20.0f) return std::max(1, static_cast<int>(std::lround(pixels)));
  const int step = std::max(1, static_cast<int>(pixels / 16.0f));
  return std::min(kLargestPicture, std::max(step, static_cast<int>(std::lround(pixels / step)) * step));
}

// A box of w x h pixels, y down from its top-left, onto the object's local
// rectangle of `size`, centred on its origin with y up.
engine::Affine2 BoxToLocal(engine::Vec2 size, float w, float h) {
  return {size.x / w, 0.0f, 0.0f, -size.y / h, -size.x * 0.5f, size.y * 0.5f};
}

// The part of the picture a horizontal or vertical fill leaves. A radial
// fill is drawn whole so far.
PageCanvas::Part ShownPart(const engine::Image& image) {
  if (image.fillMethod() != engine::FillMethod::Horizontal && image.fillMethod() != engine::FillMethod::Vertical) {
    return {};
  }
  const engine::Vec2 size = image.gameObject().size();
  const engine::Rect filled = image.FilledRect();
  return {(filled.center.x - filled.size.x * 0.5f + size.x * 0.5f) / size.x,
          (size.y * 0.5f - (filled.center.y + filled.size.y * 0.5f)) / size.y, filled.size.x / size.x,
          filled.size.y / size.y};
}

engine::Color WithAlpha(engine::Color colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

}  // namespace

engine::Affine2 CanvasSceneRenderer::LocalToPixel(const engine::GameObject& object) {
  const float s = engine::World::kCanvasUnitsPerWorldUnit;
  const engine::Affine2 worldToPixel{s, 0.0f, 0.0f, -s, engine::World::kCanvasWidth * 0.5f,
                                     engine::World::kCanvasHeight * 0.5f};
  return worldToPixel * object.WorldMatrix();
}

engine::Vec2 CanvasSceneRenderer::PixelToCanvas(engine::Vec2 pixel) {
  return {pixel.x - engine::World::kCanvasWidth * 0.5f, engine::World::kCanvasHeight * 0.5f - pixel.y};
}

void CanvasSceneRenderer::Draw(const engine::World& world) {
  PageCanvas::Begin(kCanvasColour);
  world.ForEachInDrawOrder([&](engine::GameObject& object) {
    if (!object.isDestroying()) DrawObject(object);
  });
}

void CanvasSceneRenderer::DrawObject(const engine::GameObject& object) {
  const engine::Affine2 toPixel = LocalToPixel(object);
  for (const auto& component : object.components()) {
    if (component->isDestroying() || !component->enabled()) continue;
    if (const auto* image = dynamic_cast<const engine::Image*>(component.get())) {
      DrawImage(*image, toPixel);
    } else if (const auto* text = dynamic_cast<const engine::Text*>(component.get())) {
      DrawText(*text, toPixel);
    }
  }
}

void CanvasSceneRenderer::DrawImage(const engine::Image& image, const engine::Affine2& toPixel) {
  const float alpha = image.VisibleAlpha();
  const engine::Vec2 size = image.gameObject().size();
  if (alpha <= kInvisible || size.x <= 0.0f || size.y <= 0.0f) return;
  const engine::Vec2 scale = toPixel.Scale();
  const float pixelWidth = size.x * scale.x;
  const float pixelHeight = size.y * scale.y;
  if (pixelWidth < 0.5f || pixelHeight < 0.5f) return;
  const engine::Color tint = WithAlpha(image.color(), alpha);

  if (image.sprite().empty()) {
    PageCanvas::FillBox(toPixel * BoxToLocal(size, pixelWidth, pixelHeight), pixelWidth, pixelHeight, tint);
    return;
  }
  if (auto tile = tilePictures_.find(image.sprite()); tile != tilePictures_.end()) {
    PageCanvas::DrawGlyphs(tile->second.glyphs, tile->second.ink, toPixel * BoxToLocal(size, pixelWidth, pixelHeight),
                           pixelWidth, pixelHeight, tint);
    return;
  }
  int width = Bucket(pixelWidth);
  int height = Bucket(pixelHeight);
  const int id = Picture(image.sprite(), width, height);
  if (id < 0) return;
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  PageCanvas::DrawPicture(id, toPixel * BoxToLocal(size, w, h), width, height, ShownPart(image), tint);
}

int CanvasSceneRenderer::Picture(const std::string& sprite, int& width, int& height) {
  const std::string key = sprite + "|" + std::to_string(width) + "x" + std::to_string(height);
  auto found = uploaded_.find(key);
  if (found == uploaded_.end()) {
    Uploaded entry;
    if (auto painted = content::PictureBook::Paint(sprite, width, height);
        painted && painted->width > 0 && painted->height > 0) {
      entry = {nextId_++, painted->width, painted->height};
      PageCanvas::UploadPicture(entry.id, painted->rgba.data(), painted->width, painted->height);
    }
    found = uploaded_.emplace(key, entry).first;
  }
  width = found->second.width;
  height = found->second.height;
  return found->second.id;
}

void CanvasSceneRenderer::DrawText(const engine::Text& text, const engine::Affine2& toPixel) {
  const float alpha = text.VisibleAlpha();
  if (alpha <= kInvisible || text.text().empty()) return;
  const engine::Vec2 size = text.gameObject().size();
  const engine::Vec2 scale = toPixel.Scale();
  const float pixelSize = text.fontSize() * scale.y;
  if (pixelSize < 1.0f || size.x <= 0.0f || size.y <= 0.0f) return;
  const float w = size.x * scale.x;
  const float h = size.y * scale.y;
  const int align = static_cast<int>(text.alignment());
  PageCanvas::DrawText(text.Runs(), text.fontRole(), pixelSize, align % 3, align / 3, toPixel * BoxToLocal(size, w, h),
                       w, h, alpha);
}

}  // namespace tritile::platform
