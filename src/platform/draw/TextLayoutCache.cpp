/*
 * Answers layout requests from a map and calls TextLayout::Lay on a miss. Get stamps the entry it
 * returns with the frame counter, and BeginFrame advances that counter and drops entries by their
 * stamp.
 */
#include "platform/draw/TextLayoutCache.h"

namespace tritile::platform {

const TextBlock& TextLayoutCache::Get(FontMeasure& fonts, std::string_view role, const std::vector<int>& chain,
                                      const std::vector<engine::TextRun>& runs, int pixelSize, float maxWidth,
                                      float maxHeight) {
  std::string key(role);
  key += '|' + std::to_string(pixelSize) + '|' + std::to_string(static_cast<int>(maxWidth)) + '|' +
         std::to_string(static_cast<int>(maxHeight));
  std::vector<std::string> texts;
  for (const engine::TextRun& run : runs) {
    // The separator keeps runs "ab", "c" apart from "a", "bc", whose pieces carry different run
    // indices.
    key += '\x1f';
    key += run.text;
    texts.push_back(run.text);
  }
  auto it = layouts_.find(key);
  if (it == layouts_.end()) {
    Cached layout{TextLayout::Lay(fonts, chain, texts, pixelSize, maxWidth, maxHeight), 0};
    it = layouts_.emplace(std::move(key), std::move(layout)).first;
  }
  it->second.lastUsed = frame_;
  // The reference survives later inserts, but not a BeginFrame that erases the entry.
  return it->second.block;
}

void TextLayoutCache::BeginFrame() {
  ++frame_;
  if (frame_ % 60 == 0) {
    // An entry last used in frame 1 passes the sweep at 180 (age 179) and goes at 240.
    std::erase_if(layouts_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > 180; });
  }
}

}  // namespace tritile::platform
