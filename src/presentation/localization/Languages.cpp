/*
 * Gives a scene its language: it obtains the string tables, picks the language index and font, and
 * rewrites the scene's labels. Awake has to come before Start, because Start translates from the
 * tables Awake obtained. From then on langIndex and currentFont are the shared state behind the
 * translating calls. Some of those write the label themselves; others return the text and at most
 * set the label's font, leaving the caller to write it.
 */
#include "presentation/localization/Languages.h"

#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/ContentFiles.h"
#include "engine/World.h"
#include "engine/services/Device.h"
#include "presentation/localization/DynamicSentences.h"
#include "presentation/localization/LanguageChoice.h"
#include "presentation/localization/LanguageOverride.h"
#include "presentation/localization/StringTablesCache.h"

namespace tritile {
namespace {

constexpr int photowallPhotoCount = 12;

}  // namespace

namespace {

// What the first scene of a world read, for every later scene of it.
struct ReadStringTables {
  std::shared_ptr<const StringTables> tables;
};

}  // namespace

void Languages::Awake() {
  // The files are read once a run; every later scene shares what was read,
  // and a later world of the same process what an earlier one read.
  if (const ReadStringTables* loaded = world().Get<ReadStringTables>()) {
    tables_ = loaded->tables;
    return;
  }
  std::vector<StringTableIssue> issues;
  // Issues found while loading are only logged; the tables that come back are used either way.
  tables_ = StringTablesCache::Load(engine::ContentFiles::Root(), issues);
  for (const StringTableIssue& issue : issues) world().Log("[Strings] " + issue.Describe());
  // The world's entry shares ownership of the tables, so they outlive this component.
  world().Emplace<ReadStringTables>(ReadStringTables{tables_});
}

const StringTables& Languages::tables() const {
  // Stands in while tables_ is null, for instance before Awake. It is built once, on first need,
  // and kept for the whole run, so the returned reference does not dangle.
  static const StringTables english;
  return tables_ ? *tables_ : english;
}

void Languages::Start() {
  if (const LanguageOverride* forced = world().Get<LanguageOverride>()) {
    // Taken without a range check; table reads and FontOf treat an index outside 0 to 9 as
    // English.
    langIndex = forced->langIndex;
  } else {
    langIndex = LanguageChoice::LangIndexFromSystemLanguage(world().services().device->SystemLanguage());
  }
  currentFont = FontFor(langIndex);
  // Only differences from the default are applied: French (5) rewrites texts alone, Korean (4)
  // changes fonts and texts, and English leaves the labels as the scene built them.
  if (currentFont != DefaultFont) ChangeFonts(currentFont);
  if (langIndex != LanguageChoice::english) ChangeTexts(langIndex);
}

const std::string& Languages::FontFor(int index) const {
  switch (LanguageChoice::FontOf(index)) {
    case LanguageFont::japaneseFont: return JapaneseFont;
    case LanguageFont::koreanFont: return KoreanFont;
    case LanguageFont::defaultFont: break;
  }
  return DefaultFont;
}

std::vector<Localized*> Languages::FixedLabels() const {
  std::vector<Localized*> found;
  for (const auto& root : world().roots()) {
    // Labels under persistent roots are skipped, so neither ChangeFonts nor ChangeTexts touches
    // them.
    if (!root->isPersistent()) root->GetComponentsInChildren(found, true);
  }
  return found;
}

void Languages::ChangeFonts(const std::string& font) {
  for (Localized* localized : FixedLabels()) {
    if (engine::Text* label = localized->label()) label->SetFontRole(font);
  }
}

// Writes the labels in the given language but does not store it: langIndex stays as it was, and
// later translating calls still follow langIndex.
void Languages::ChangeTexts(int index) {
  for (Localized* localized : FixedLabels()) {
    engine::Text* label = localized->label();
    if (!label) continue;
    const StringKey& key = localized->key;
    // The key's pointer to member selects the table within the loaded set. For claimDouble that is
    // treasureBoxLang, column 3, plus the suffix, which makes "Claim  x2" in English.
    label->SetText((tables().*key.table).Get(index, key.column) + std::string(key.suffix));
  }
}

// Does for one label what Start does for the whole scene, from the stored language and font, so it
// needs Start to have set them. It writes text and font role even for English.
void Languages::TranslateLabel(Localized& localized) const {
  engine::Text* label = localized.label();
  if (!label) return;
  const StringKey& key = localized.key;
  label->SetText((tables().*key.table).Get(langIndex, key.column) + std::string(key.suffix));
  label->SetFontRole(currentFont);
}

void Languages::ChangeFontsForDynamicObjects(engine::Text* label) {
  if (label) label->SetFontRole(currentFont);
}

// With the default font in use the label keeps whatever role it has, whereas
// ChangeFontsForDynamicObjects sets the role in every case. A label switched to another font
// earlier is therefore not switched back here.
void Languages::UseCurrentFont(engine::Text* label) const {
  if (label && currentFont != DefaultFont) label->SetFontRole(currentFont);
}

std::string Languages::TranslateTutorials(TutorialsType type) const {
  switch (type) {
    case TutorialsType::Gameplay: return Cell(tables().tutorials, 2);
    case TutorialsType::Undo: return Cell(tables().tutorials, 3);
    case TutorialsType::Hint: return Cell(tables().tutorials, 4);
    case TutorialsType::Shuffle: return Cell(tables().tutorials, 5);
    default: return {};
  }
}

// The switch has no default, so compilers that check enum switches can report a tip added without
// a case; a value matching no case gives an empty text.
std::string Languages::TranslateTips(TipsType tip) const {
  switch (tip) {
    case TipsType::NoNetwork: return Cell(tables().tips, 0);
    case TipsType::AdLoading: return Cell(tables().tips, 1);
    case TipsType::NoCoins: return Cell(tables().tips, 2);
    case TipsType::PurchaseSuccess: return Cell(tables().tips, 3);
    case TipsType::AtLeastOneOn: return Cell(tables().tips, 4);
    case TipsType::ChallengeLocked: return Cell(tables().tips, 5);
    case TipsType::NoPawCoins: return Cell(tables().tips, 7);
    // This one reads the navigators table, "Coming soon..." in English, not tips.
    case TipsType::MakeupAllDone: return Cell(tables().navigators, 7);
  }
  return {};
}

std::string Languages::TranslateTopLevel() const { return Cell(tables().settingsLang, 0); }

// The type is matched exactly, including case, and is not itself shown; an unknown type gives an
// empty text.
std::string Languages::TranslateSelectMenu(std::string_view type) const {
  if (type == "Background") return Cell(tables().miniMapAndUnlocking, 6);
  if (type == "Theme") return Cell(tables().miniMapAndUnlocking, 4);
  if (type == "Stars") return Cell(tables().miniMapAndUnlocking, 8);
  if (type == "Levels") return Cell(tables().homeLangs, 1);
  return {};
}

std::string Languages::TranslateProgressPopupDescription(int levelCount, engine::Text* label) {
  UseCurrentFont(label);
  return DynamicSentences::ProgressPopupDescription(langIndex, levelCount);
}

std::string Languages::TranslateGameLoseDescription(int percent, engine::Text* label,
                                                    std::string_view loseType) {
  UseCurrentFont(label);
  return DynamicSentences::GameLoseDescription(langIndex, percent, loseType);
}

void Languages::TranslateGameLose2ndDescription(engine::Text* label) {
  // Unlike the calls that return their text, this one writes to the label, so a null label has to
  // end it here.
  if (!label) return;
  UseCurrentFont(label);
  label->SetText(Cell(tables().catGift, 4));
}

std::string Languages::TranslatePhotowallTotal(int unlockedCount, engine::Text* label) {
  UseCurrentFont(label);
  // With 5 photos unlocked this reads "Total: 5/12" in English. The count is printed as passed,
  // not capped at the total.
  return fmt::format("{}: {}/{}", Cell(tables().bonus, 7), unlockedCount, photowallPhotoCount);
}

std::string Languages::TranslateNewScene(engine::Text* label) {
  UseCurrentFont(label);
  return Cell(tables().navigators, 5);
}

std::string Languages::TranslateWatch(engine::Text* label) {
  UseCurrentFont(label);
  return Cell(tables().piggyLang, 1);
}

std::string Languages::TranslatePuzzleComplete(engine::Text* label) {
  UseCurrentFont(label);
  return Cell(tables().findPuzzle, 3);
}

std::string Languages::TranslateDailyRewardDays(int day, engine::Text* label) {
  UseCurrentFont(label);
  return DynamicSentences::DailyRewardDays(langIndex, day);
}

void Languages::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["langIndex"] = langIndex;
  fields["currentFont"] = currentFont;
}

}  // namespace tritile
