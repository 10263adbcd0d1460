#pragma once

#include <string>

namespace tritile {

class Languages;

// Texts of the level scene in the player's language; English when the
// scene has no Languages component.
std::string LevelCaption(const Languages* languages, int level);
std::string LoseDescription(Languages* languages, int completePercent, const std::string& loseType);

}  // namespace tritile
