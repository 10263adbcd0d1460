/*
 * Builds the level caption and the lose text, both accepting null languages: the caption then
 * reads "Level: 12" for level 12, the lose text just "40%" for 40.
 */
#include "level/LevelTexts.h"

#include "presentation/localization/Languages.h"

namespace tritile {

std::string LevelCaption(const Languages* languages, int level) {
  std::string word = languages ? languages->TranslateTopLevel() : "Level";
  return word + ": " + std::to_string(level);
}

std::string LoseDescription(Languages* languages, int completePercent, const std::string& loseType) {
  if (!languages) return std::to_string(completePercent) + "%";
  return languages->TranslateGameLoseDescription(completePercent, nullptr, loseType);
}

}  // namespace tritile
