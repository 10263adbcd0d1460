#pragma once

#include <string>

namespace tritile::platform {

// The language the player's browser asks pages for (navigator.language,
// such as "de-DE"), as the name the game's device reports ("German"); an
// empty or missing answer speaks English.
std::string BrowserLanguage();

}  // namespace tritile::platform
