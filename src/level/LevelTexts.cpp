#include "level/LevelTexts.h"

#include "engine/World.h"
#include "presentation/localization/Languages.h"

namespace tritile {

namespace {

Languages* SceneLanguages(engine::World& world) {
  for (engine::GameObject* object : world.FindAll("Languages")) {
    if (auto* languages = object->GetComponent<Languages>()) return languages;
  }
  return nullptr;
}

}  // namespace

std::string LevelCaption(engine::World& world, int level) {
  Languages* languages = SceneLanguages(world);
  std::string word = languages ? languages->TranslateTopLevel() : "Level";
  return word + ": " + std::to_string(level);
}

std::string LoseDescription(engine::World& world, int completePercent, const std::string& loseType) {
  Languages* languages = SceneLanguages(world);
  if (!languages) return std::to_string(completePercent) + "%";
  return languages->TranslateGameLoseDescription(completePercent, nullptr, loseType);
}

}  // namespace tritile
