#pragma once

#include <memory>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Text.h"
#include "presentation/localization/Localized.h"
#include "presentation/localization/StringTables.h"
#include "presentation/localization/TipsType.h"
#include "presentation/localization/TutorialsType.h"

namespace tritile {

// Puts one scene into the player's language: picks the language when the
// scene starts, swaps the font of every fixed label where the language
// needs another one, rewrites the fixed labels from the string tables, and
// translates the texts other components build at run time. A fixed label is
// a Text with a Localized beside it; hidden ones count, so a popup opened
// later already speaks the language.
//
// The tables are read when the component wakes. The language is chosen in
// Start, so the scene builder creates this component before any component
// whose Start asks it for a text. The scenes are authored in English: for
// English no label is touched.
class Languages : public engine::Component {
 public:
  int langIndex = 0;
  // Font roles, as engine::Text takes them.
  std::string DefaultFont = "default";
  std::string JapaneseFont = "JapaneseFont";
  std::string KoreanFont = "KoreanFont";
  std::string currentFont = "default";

  // The tables the scene speaks from (English in every row until it woke).
  const StringTables& tables() const;

  // Sets `font` on every fixed label the scene has.
  void ChangeFonts(const std::string& font);
  // Writes row `langIndex` of the tables into the fixed labels of the scene.
  void ChangeTexts(int langIndex);
  // Writes one fixed label that belongs to no scene (the ad card, which
  // lasts for the whole run) in this scene's language and font.
  void TranslateLabel(Localized& localized) const;
  // For a label made at run time.
  void ChangeFontsForDynamicObjects(engine::Text* label);

  // The operations below give `label`, when there is one, the current font
  // before returning the text; setting the text is the caller's.
  std::string TranslateTutorials(TutorialsType type) const;
  std::string TranslateTips(TipsType tip) const;
  std::string TranslateTopLevel() const;
  // "Background", "Theme", "Stars" or "Levels"; anything else gives "".
  std::string TranslateSelectMenu(std::string_view type) const;
  std::string TranslateProgressPopupDescription(int levelCount, engine::Text* label = nullptr);
  // `loseType` "explode" for a bomb, anything else for a full slot bar.
  std::string TranslateGameLoseDescription(int percent, engine::Text* label, std::string_view loseType);
  // Writes the lost-streak warning into `label` itself.
  void TranslateGameLose2ndDescription(engine::Text* label);
  std::string TranslatePhotowallTotal(int unlockedCount, engine::Text* label = nullptr);
  std::string TranslateNewScene(engine::Text* label = nullptr);
  std::string TranslateWatch(engine::Text* label = nullptr);
  std::string TranslatePuzzleComplete(engine::Text* label = nullptr);
  std::string TranslateDailyRewardDays(int day, engine::Text* label = nullptr);

  std::string TypeName() const override { return "Languages"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Shared with every scene and world that read the same files.
  std::shared_ptr<const StringTables> tables_;
  const std::string& FontFor(int index) const;
  // Every Localized of the scene (the roots a scene load replaces), active
  // or not.
  std::vector<Localized*> FixedLabels() const;
  void UseCurrentFont(engine::Text* label) const;
  const std::string& Cell(const LanguageTable& table, int column) const {
    return table.Get(langIndex, column);
  }
};

}  // namespace tritile
