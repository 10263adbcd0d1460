/*
 * Looks up catalogued sounds by key text with a linear scan, keeping effects and level-end clips
 * in separate lists so that neither lookup searches the other's keys.
 */
#include "presentation/audio/SoundTable.h"

#include "presentation/audio/SoundKeys.h"

namespace tritile {
namespace {

// Keys match exactly; the first match wins, and an unknown key gives null.
const SoundClip* Find(std::span<const SoundClip> entries, std::string_view key) {
  for (const SoundClip& entry : entries) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

}  // namespace

std::span<const SoundTable::Entry> SoundTable::Effects() {
  return sounds::effects;
}
std::span<const SoundTable::Entry> SoundTable::EndClips() {
  return sounds::levelEnds;
}
const SoundTable::Entry* SoundTable::FindEffect(std::string_view key) {
  return Find(sounds::effects, key);
}
const SoundTable::Entry* SoundTable::FindEndClip(std::string_view key) {
  return Find(sounds::levelEnds, key);
}

}  // namespace tritile
