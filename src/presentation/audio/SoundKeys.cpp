/*
 * Finds a combo's sound by offset: chain 2 is index 0, chain 10 index 8, and others give nullptr.
 */
#include "presentation/audio/SoundKeys.h"

namespace tritile::sounds {

const EffectSound* Combo(int chain) {
  static constexpr std::array<const EffectSound*, 9> kChains = {
      &combo2, &combo3, &combo4, &combo5, &combo6, &combo7, &combo8, &combo9, &combo10,
  };
  if (chain < 2 || chain > 10) return nullptr;
  return kChains[static_cast<std::size_t>(chain - 2)];
}

}  // namespace tritile::sounds
