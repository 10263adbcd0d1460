#include "engine/LifeTable.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace engine {

std::uint32_t* LifeTable::chunks_[LifeTable::kMaxChunks] = {};

namespace {

// Both outlive every static object that may still free a Tracked at exit.
std::mutex& Guard() {
  static auto* mutex = new std::mutex;
  return *mutex;
}

struct Slots {
  std::vector<std::uint32_t> free;  // given back, reused first
  std::uint32_t used = 0;           // slots handed out from fresh chunks
};

Slots& Pool() {
  static auto* slots = new Slots;
  return *slots;
}

}  // namespace

std::uint32_t LifeTable::Acquire() {
  std::lock_guard lock(Guard());
  Slots& slots = Pool();
  if (!slots.free.empty()) {
    const std::uint32_t slot = slots.free.back();
    slots.free.pop_back();
    return slot;
  }
  const std::uint32_t slot = slots.used;
  const std::uint32_t chunk = slot >> kChunkBits;
  if (chunk >= kMaxChunks) {
    std::fputs("LifeTable: more objects alive at once than the table holds\n", stderr);
    std::abort();
  }
  // Generations start at 1, so a handle that was never set can not match.
  if (!chunks_[chunk]) chunks_[chunk] = new std::uint32_t[kChunkMask + 1]{};  // never freed: handles read it
  chunks_[chunk][slot & kChunkMask] = 1;
  ++slots.used;
  return slot;
}

void LifeTable::Release(std::uint32_t slot) {
  std::lock_guard lock(Guard());
  std::uint32_t& generation = chunks_[slot >> kChunkBits][slot & kChunkMask];
  // A slot whose generation would wrap is never used again, so no old
  // handle can ever match a newer object.
  if (++generation == 0) return;
  Pool().free.push_back(slot);
}

}  // namespace engine
