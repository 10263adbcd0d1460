#pragma once

namespace tritile {

// A language forced for the whole run (the `--lang` option), kept with
// World::Emplace. Every scene's Languages takes it instead of the system
// language.
struct LanguageOverride {
  int langIndex = 0;
};

}  // namespace tritile
