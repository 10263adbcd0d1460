/*
 * Reads the saved switches afresh on each call, so a change counts from the next question on; in a
 * world without a SaveStore both are on.
 */
#include "presentation/audio/AudioSettings.h"

#include "engine/World.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"

namespace tritile {

bool AudioSettings::SfxOn(const engine::World& world) {
  const SaveStore* save = world.Get<SaveStore>();
  return !save || save->GetString(keys::SFX, "on") != "off";
}

bool AudioSettings::MusicOn(const engine::World& world) {
  const SaveStore* save = world.Get<SaveStore>();
  return !save || save->GetString(keys::Music, "on") == "on";
}

}  // namespace tritile
