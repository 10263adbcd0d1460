/*
 * Carries draw calls from C++ to the browser's 2D canvas context. The methods unpack colours and
 * affine maps into plain numbers for the EM_JS functions, whose JavaScript bodies either pass them
 * on to Module.page or draw on the context themselves. Pixels, points and text cross as addresses
 * in the WebAssembly heap and are read there through typed array views or UTF8ToString. The
 * context is shared by the draws, so state such as its transform or alpha lasts from one to the
 * next unless it is set again or restored.
 */
#include "platform/web/PageCanvas.h"

#include <string>

#include <emscripten.h>

// The picture, fill and glyph drawing lives on the page as Module.page
// (web/tritile-page.js); text pieces and clips go to the same canvas's
// context here.
// clang-format off
EM_JS(void, page_begin, (float r, float g, float b), { Module.page.begin(r, g, b); });
// The pointer arrives as a byte address, which indexes HEAPU8 as it is. The view spans four bytes
// per pixel, 24 for a 2 x 3 picture, and subarray copies nothing: it looks straight into the C++
// buffer.
EM_JS(void, page_upload, (int id, const std::uint8_t* rgba, int w, int h), {
  Module.page.upload(id, HEAPU8.subarray(rgba, rgba + w * h * 4), w, h);
});
EM_JS(void, page_picture, (int id, float a, float b, float c, float d, float e, float f, int w, int h,
                           float sx, float sy, float sw, float sh, float r, float g, float bl, float al), {
  Module.page.picture(id, [a, b, c, d, e, f], w, h, [sx, sy, sw, sh], [r, g, bl, al]);
});
// The fan's outline becomes the clip (kept in canvas pixels however the
// picture's draw then sets the transform), the picture or the tint inside.
EM_JS(void, page_fan_picture, (const float* fan, int count, float ma, float mb, float mc, float md, float me,
                               float mf, int id, float a, float b, float c, float d, float e, float f, int w, int h,
                               float r, float g, float bl, float al), {
  const context = Module.canvas.getContext("2d");
  const points = HEAPF32.subarray(fan >> 2, (fan >> 2) + count * 2);
  context.save();
  context.setTransform(ma, mb, mc, md, me, mf);
  context.beginPath();
  context.moveTo(points[0], points[1]);
  for (let i = 1; i < count; ++i) context.lineTo(points[2 * i], points[2 * i + 1]);
  context.closePath();
  if (id < 0) {
    // The tint's alpha is already in the rgba string. An alpha left on the context by an earlier
    // text piece would multiply with it, and save() keeps such a value rather than resetting it.
    context.globalAlpha = 1;
    context.fillStyle = "rgba(" + Math.round(r * 255) + ", " + Math.round(g * 255) + ", " + Math.round(bl * 255) + ", " +
                        al + ")";
    context.fill();
  } else {
    // Clipping only ever narrows until a restore, so the save and restore around this branch are
    // what give later draws the full canvas back.
    context.clip();
    Module.page.picture(id, [a, b, c, d, e, f], w, h, [0, 0, 1, 1], [r, g, bl, al]);
  }
  context.restore();
});
EM_JS(void, page_fill, (float a, float b, float c, float d, float e, float f, float w, float h,
                        float r, float g, float bl, float al), {
  Module.page.fill([a, b, c, d, e, f], w, h, [r, g, bl, al]);
});
EM_JS(void, page_glyphs, (const char* text, int ink, float a, float b, float c, float d, float e, float f,
                          float w, float h, float r, float g, float bl, float al), {
  Module.page.glyphs(UTF8ToString(text), ink, [a, b, c, d, e, f], w, h, [r, g, bl, al]);
});
// Replaces the context's transform instead of adding to it, and sets font, alignment and baseline
// on each call, since nothing here is restored afterwards. The colour strings carry no alpha; that
// goes through globalAlpha, once for the ring and once for the text.
EM_JS(void, page_text_piece, (const char* text, const char* font, float a, float b, float c, float d, float e,
                              float f, float x, float y, float r, float g, float bl, float al, float ring,
                              float outR, float outG, float outB, float outA), {
  const context = Module.canvas.getContext("2d");
  const shown = UTF8ToString(text);
  const rgb = (cr, cg, cb) => "rgb(" + Math.round(cr * 255) + ", " + Math.round(cg * 255) + ", " + Math.round(cb * 255) + ")";
  context.setTransform(a, b, c, d, e, f);
  context.font = UTF8ToString(font);
  context.textAlign = "left";
  context.textBaseline = "alphabetic";
  if (ring > 0) {
    context.globalAlpha = outA;
    context.fillStyle = rgb(outR, outG, outB);
    // Eight copies, 45 degrees apart, make the outline. The sine is subtracted because y grows
    // downwards: with ring 2, i = 1 lands about 1.41 right of and 1.41 above the text's own spot.
    // The text itself must come last to cover their middle.
    for (let i = 0; i < 8; ++i) {
      const angle = i * Math.PI / 4;
      context.fillText(shown, x + ring * Math.cos(angle), y - ring * Math.sin(angle));
    }
  }
  context.globalAlpha = al;
  context.fillStyle = rgb(r, g, bl);
  context.fillText(shown, x, y);
});
// clang-format on

namespace tritile::platform {

// The colour's alpha is not passed on.
void PageCanvas::Begin(engine::Color c) { page_begin(c.r, c.g, c.b); }

void PageCanvas::UploadPicture(int id, const std::uint8_t* rgba, int width, int height) {
  page_upload(id, rgba, width, height);
}

void PageCanvas::DrawPicture(int id, const engine::Affine2& m, int width, int height, FillGeometry::Part shown,
                             engine::Color t) {
  page_picture(id, m.a, m.b, m.c, m.d, m.tx, m.ty, width, height, shown.left, shown.top, shown.width, shown.height,
               t.r, t.g, t.b, t.a);
}

void PageCanvas::DrawPictureInFan(int id, const engine::Affine2& m, int width, int height, engine::Color t,
                                  const engine::Affine2& toPixel, const std::vector<engine::Vec2>& fan) {
  // Fewer than three points enclose no area, and the JavaScript side reads the first point without
  // checking the count.
  if (fan.size() < 3) return;
  // Flattened to alternating x and y: (0, 0), (4, 0), (4, 3) become six floats, while the count
  // passed on stays 3, in points.
  std::vector<float> points;
  points.reserve(fan.size() * 2);
  for (engine::Vec2 p : fan) {
    points.push_back(p.x);
    points.push_back(p.y);
  }
  // Two maps go over: toPixel places the outline, m the picture inside it. The call runs to its
  // end before points is freed.
  page_fan_picture(points.data(), static_cast<int>(fan.size()), toPixel.a, toPixel.b, toPixel.c, toPixel.d, toPixel.tx,
                   toPixel.ty, id, m.a, m.b, m.c, m.d, m.tx, m.ty, width, height, t.r, t.g, t.b, t.a);
}

void PageCanvas::FillBox(const engine::Affine2& m, float width, float height, engine::Color c) {
  page_fill(m.a, m.b, m.c, m.d, m.tx, m.ty, width, height, c.r, c.g, c.b, c.a);
}

void PageCanvas::DrawGlyphs(std::string_view glyphs, bool ink, const engine::Affine2& m, float width, float height,
                            engine::Color t) {
  // UTF8ToString reads up to a zero byte, which a string_view need not have; the copy supplies it.
  const std::string text(glyphs);
  page_glyphs(text.c_str(), ink ? 1 : 0, m.a, m.b, m.c, m.d, m.tx, m.ty, width, height, t.r, t.g, t.b, t.a);
}

void PageCanvas::DrawTextPiece(std::string_view text, std::string_view cssFont, const engine::Affine2& m, float x,
                               float baseline, engine::Color c, float ring, engine::Color o) {
  const std::string shown(text);
  const std::string font(cssFont);
  page_text_piece(shown.c_str(), font.c_str(), m.a, m.b, m.c, m.d, m.tx, m.ty, x, baseline, c.r, c.g, c.b, c.a, ring,
                  o.r, o.g, o.b, o.a);
}

}  // namespace tritile::platform
