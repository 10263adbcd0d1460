#include "platform/web/PageCanvas.h"

#include <string>

#include <emscripten.h>
#include <nlohmann/json.hpp>

// The JavaScript half lives on the page as Module.page (web/tritile-page.js).
// clang-format off
EM_JS(void, page_begin, (float r, float g, float b), { Module.page.begin(r, g, b); });
EM_JS(void, page_upload, (int id, const std::uint8_t* rgba, int w, int h), {
  Module.page.upload(id, HEAPU8.subarray(rgba, rgba + w * h * 4), w, h);
});
EM_JS(void, page_picture, (int id, float a, float b, float c, float d, float e, float f, int w, int h,
                           float sx, float sy, float sw, float sh, float r, float g, float bl, float al), {
  Module.page.picture(id, [a, b, c, d, e, f], w, h, [sx, sy, sw, sh], [r, g, bl, al]);
});
EM_JS(void, page_fill, (float a, float b, float c, float d, float e, float f, float w, float h,
                        float r, float g, float bl, float al), {
  Module.page.fill([a, b, c, d, e, f], w, h, [r, g, bl, al]);
});
EM_JS(void, page_glyphs, (const char* text, int ink, float a, float b, float c, float d, float e, float f,
                          float w, float h, float r, float g, float bl, float al), {
  Module.page.glyphs(UTF8ToString(text), ink, [a, b, c, d, e, f], w, h, [r, g, bl, al]);
});
EM_JS(void, page_text, (const char* runs, const char* role, float size, int column, int row,
                        float a, float b, float c, float d, float e, float f, float w, float h), {
  Module.page.text(JSON.parse(UTF8ToString(runs)), UTF8ToString(role), size, column, row, [a, b, c, d, e, f], w, h);
});
// clang-format on

namespace tritile::platform {

void PageCanvas::Begin(engine::Color c) { page_begin(c.r, c.g, c.b); }

void PageCanvas::UploadPicture(int id, const std::uint8_t* rgba, int width, int height) {
  page_upload(id, rgba, width, height);
}

void PageCanvas::DrawPicture(int id, const engine::Affine2& m, int width, int height, Part shown, engine::Color t) {
  page_picture(id, m.a, m.b, m.c, m.d, m.tx, m.ty, width, height, shown.left, shown.top, shown.width, shown.height,
               t.r, t.g, t.b, t.a);
}

void PageCanvas::FillBox(const engine::Affine2& m, float width, float height, engine::Color c) {
  page_fill(m.a, m.b, m.c, m.d, m.tx, m.ty, width, height, c.r, c.g, c.b, c.a);
}

void PageCanvas::DrawGlyphs(std::string_view glyphs, bool ink, const engine::Affine2& m, float width, float height,
                            engine::Color t) {
  const std::string text(glyphs);
  page_glyphs(text.c_str(), ink ? 1 : 0, m.a, m.b, m.c, m.d, m.tx, m.ty, width, height, t.r, t.g, t.b, t.a);
}

void PageCanvas::DrawText(const std::vector<engine::TextRun>& runs, std::string_view fontRole, float pixelSize,
                          int column, int row, const engine::Affine2& m, float width, float height, float alpha) {
  nlohmann::json pieces = nlohmann::json::array();
  for (const engine::TextRun& run : runs) {
    pieces.push_back({{"text", run.text}, {"colour", {run.color.r, run.color.g, run.color.b, run.color.a * alpha}}});
  }
  const std::string text = pieces.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const std::string role(fontRole);
  page_text(text.c_str(), role.c_str(), pixelSize, column, row, m.a, m.b, m.c, m.d, m.tx, m.ty, width, height);
}

}  // namespace tritile::platform
