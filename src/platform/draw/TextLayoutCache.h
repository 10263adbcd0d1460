#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/ColorRuns.h"
#include "platform/draw/TextLayout.h"

namespace tritile::platform {

// Text layouts by their role, size, box and text: a label that stays as
// it is is laid out once, not every frame. A layout not asked for in three
// seconds' worth of frames is forgotten.
class TextLayoutCache {
 public:
  const TextBlock& Get(FontMeasure& fonts, std::string_view role, const std::vector<int>& chain,
                       const std::vector<engine::TextRun>& runs, int pixelSize, float maxWidth, float maxHeight);
  // Call once per frame drawn.
  void BeginFrame();
  std::size_t size() const { return layouts_.size(); }

 private:
  struct Cached {
    TextBlock block;
    std::uint64_t lastUsed = 0;
  };
  std::unordered_map<std::string, Cached> layouts_;
  std::uint64_t frame_ = 0;
};

}  // namespace tritile::platform
