#pragma once

#include <cstdint>

namespace engine {

// The slots that tell handles whether their target still lives (see
// Tracked). A slot's generation moves on when its object is destroyed; the
// slot then serves a later object. Slots live in fixed chunks that never
// move, so reading a generation takes no lock; taking and giving back a slot
// is guarded, so worlds on different threads may each make objects.
class LifeTable {
 public:
  static std::uint32_t Acquire();
  static void Release(std::uint32_t slot);
  static std::uint32_t Generation(std::uint32_t slot) { return chunks_[slot >> kChunkBits][slot & kChunkMask]; }

  static constexpr std::uint32_t kChunkBits = 12;
  static constexpr std::uint32_t kChunkMask = (1u << kChunkBits) - 1;
  static constexpr std::uint32_t kMaxChunks = 1u << 14;  // 67 million objects alive at once

 private:
  static std::uint32_t* chunks_[kMaxChunks];
};

}  // namespace engine
