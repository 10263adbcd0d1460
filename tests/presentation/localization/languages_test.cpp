/*
 * Builds a small scene around the Languages component and checks what it does with the scene's
 * fixed labels and with texts requested at run time. Build sets the system language and creates
 * the component and its labels, and the first world step then chooses row and font and rewrites
 * the marked labels. Tests that alter fonts, markers or the override do so before that step. Later
 * requests depend on the component's current row and font, which some tests overwrite directly.
 * Expected texts are either literals or cells read from the same string tables by row and column.
 */
#include "presentation/localization/Languages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/ColorRuns.h"
#include "platform/headless/HeadlessServices.h"
#include "support/ErrorLineGuard.h"
#include "presentation/localization/LabelKeys.h"
#include "presentation/localization/LanguageOverride.h"
#include "presentation/localization/Localized.h"
#include "support/TempFolder.h"

namespace tritile {
namespace {

using engine::Text;

constexpr float frame = 1.0f / 60;

// A scene with the Languages component and a few fixed labels, one of them
// on a hidden object. The labels start with texts no table holds, so a
// label left alone is easy to tell from one rewritten, even in English.
class LanguagesTest : public ::testing::Test {
 protected:
  // Must be called once before the label pointers are used. The string files are read in here, but
  // labels are rewritten only in the next step, so a test can still change the scene in between.
  void Build(const std::string& systemLanguage) {
    // Set before the component exists, so the language is in place whenever the component comes to
    // read it.
    services.device.SetSystemLanguage(systemLanguage);
    engine::World::BuildScope scope(world);
    languages = &world.CreateObject("Languages").AddComponent<Languages>();
    start = &Fixed(Label("StartButton"), LabelKeys::start);
    // The key names a table, a column and a suffix. The label must end up with the cell of column
    // 3 in the chosen row, followed by the suffix unchanged.
    claimTwice = &Fixed(Label("ClaimTwice"), {&StringTables::treasureBoxLang, 3, "  x2"});
    engine::GameObject& popup = world.CreateObject("HiddenPopup");
    piggyClaim = &Fixed(Label("PiggyClaim", &popup), {&StringTables::piggyLang, 2});
    // Hidden only after its label has been added. The rewrite has to reach inactive objects too,
    // or the popup would later open with its old text.
    popup.SetActive(false);
    chapter = &Fixed(Label("Chapter05"), {&StringTables::navigators, 6});
  }
  Text& Label(const std::string& name, engine::GameObject* parent = nullptr) {
    // The prefix is what the tests look for to recognise an untouched label, so the two must stay
    // in step.
    return world.CreateObject(name, parent).AddComponent<Text>("authored " + name);
  }
  static Text& Fixed(Text& label, StringKey key) {
    // The marker goes on the object that holds the text, since that pairing is what makes a label
    // eligible for rewriting.
    label.gameObject().AddComponent<Localized>(key);
    return label;
  }
  std::vector<Text*> AllLabels() const { return {start, claimTwice, piggyClaim, chapter}; }

  // Declared before the guard and the world because both are built from it. Members are destroyed
  // in reverse order, so it also outlives them.
  platform::HeadlessServices services{1};
  ::tests::ErrorLineGuard errors{services.log};
  engine::World world{services.services()};
  // These pointers are null until Build fills them. The components belong to the world, so nothing
  // here frees them.
  Languages* languages = nullptr;
  Text* start = nullptr;
  Text* claimTwice = nullptr;
  Text* piggyClaim = nullptr;
  Text* chapter = nullptr;
};

struct SceneCase {
  const char* systemLanguage;
  int langIndex;
  const char* font;
  const char* start;  // nullptr: the authored label stays
};

// GoogleTest finds this through the argument's namespace and prints the language name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.systemLanguage; }

class LanguagesSceneTest : public LanguagesTest, public ::testing::WithParamInterface<SceneCase> {};

// Simplified Chinese shows the Traditional texts in the default font;
// Russian takes the Japanese font; a language without a row leaves every
// label as the scene authored it.
TEST_P(LanguagesSceneTest, ChoosesRowAndFontAndRewritesTheLabels) {
  const SceneCase& c = GetParam();
  Build(c.systemLanguage);
  world.Step(frame);

  EXPECT_EQ(languages->langIndex, c.langIndex);
  EXPECT_EQ(languages->currentFont, c.font);
  // The font is checked in all cases, even where the text stays, because choosing a font and
  // rewriting texts have separate results.
  for (Text* label : AllLabels()) EXPECT_EQ(label->fontRole(), c.font) << label->text();
  if (!c.start) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The early return is needed because there are no translated texts to compare in this case.
    for (Text* label : AllLabels()) EXPECT_EQ(label->text().rfind("authored ", 0), 0u) << label->text();
    return;
  }
  const StringTables& tables = languages->tables();
  EXPECT_EQ(start->text(), c.start);
  // Row and column are given in that order, and the columns repeat those used in Build: 3, 2 and
  // 6.
  EXPECT_EQ(claimTwice->text(), tables.treasureBoxLang.Get(c.langIndex, 3) + "  x2");
  EXPECT_EQ(piggyClaim->text(), tables.piggyLang.Get(c.langIndex, 2));
  EXPECT_EQ(chapter->text(), tables.navigators.Get(c.langIndex, 6));
  // Missing tables would make the comparisons above pass with English on both sides. This check
  // shows that a translated row was really read.
  EXPECT_NE(claimTwice->text(), "Claim  x2");
}

INSTANTIATE_TEST_SUITE_P(
    SystemLanguages, LanguagesSceneTest,
    ::testing::Values(SceneCase{"English", 0, "default", nullptr},
                      SceneCase{"Italian", 0, "default", nullptr},
                      SceneCase{"Unknown", 0, "default", nullptr},
                      SceneCase{"ChineseSimplified", 2, "default", "開始"},
                      SceneCase{"ChineseTraditional", 2, "default", "開始"},
                      SceneCase{"Japanese", 3, "JapaneseFont", "スタート"},
                      SceneCase{"Korean", 4, "KoreanFont", "게임 시작"},
                      SceneCase{"French", 5, "default", "Commencer"},
                      SceneCase{"Russian", 6, "JapaneseFont", "Старт"},
                      SceneCase{"Spanish", 7, "default", "Jugar"},
                      SceneCase{"German", 8, "default", "Start"},
                      SceneCase{"Portuguese", 9, "default", "Início"}),
    [](const auto& param) { return std::string(param.param.systemLanguage); });

TEST_F(LanguagesTest, FontsSetInTheSceneAreTheOnesUsed) {
  Build("Korean");
  // Changed after Build and before the first step, as a scene file's own values would be. The
  // component must read the font fields when it starts instead of fixing the names earlier.
  languages->DefaultFont = "body";
  languages->KoreanFont = "hangul";
  world.Step(frame);
  EXPECT_EQ(languages->currentFont, "hangul");
  EXPECT_EQ(start->fontRole(), "hangul");
}

TEST_F(LanguagesTest, AnOverrideWinsOverTheSystemLanguage) {
  // The device still reports Japanese, so row 8 can only come from the override. The font must
  // follow that row as well, otherwise German text would be drawn with the Japanese font.
  world.Emplace<LanguageOverride>(LanguageOverride{8});
  Build("Japanese");
  world.Step(frame);
  EXPECT_EQ(languages->langIndex, 8);
  EXPECT_EQ(languages->currentFont, "default");
  EXPECT_EQ(start->fontRole(), "default");
  EXPECT_EQ(claimTwice->text(), "Abholen  x2");
}

// Only texts marked Localized are fixed labels: a plain text, a label whose
// marker was removed and a marker without a text are passed over; the
// labels of a persistent root belong to no scene and are left alone too.
TEST_F(LanguagesTest, OnlyTheScenesMarkedLabelsAreRewritten) {
  Build("Korean");
  Text& plain = Label("Plain");
  // Removes only the marker. The text component stays, so the label can be checked for having been
  // left alone.
  world.Destroy(start->gameObject().GetComponent<Localized>());
  // A marker with no text beside it must be skipped without ending the pass, as the labels checked
  // below still have to be rewritten.
  world.CreateObject("NoText").AddComponent<Localized>(LabelKeys::retry);
  engine::GameObject& shared = world.CreateObject("Shared");
  Text& sharedLabel = Fixed(shared.AddComponent<Text>("authored Shared"), LabelKeys::home);
  // This label is marked and has a text, so its persistent root is the only thing that keeps it
  // from being rewritten.
  world.DontDestroyOnLoad(shared);
  world.Step(frame);
  EXPECT_EQ(plain.text(), "authored Plain");
  EXPECT_EQ(plain.fontRole(), "default");
  EXPECT_EQ(start->text(), "authored StartButton");
  EXPECT_EQ(start->fontRole(), "default");
  EXPECT_EQ(sharedLabel.text(), "authored Shared");
  EXPECT_EQ(chapter->text(), "챕터");
  EXPECT_EQ(chapter->fontRole(), "KoreanFont");
  EXPECT_EQ(piggyClaim->fontRole(), "KoreanFont");
}

TEST_F(LanguagesTest, ARowOutsideTheTablesWritesEnglish) {
  Build("English");
  world.Step(frame);
  // The first step left the authored texts in place because the row was English. A direct call
  // does write, and a row outside the tables is filled from English, also on the hidden popup.
  languages->ChangeTexts(12);
  EXPECT_EQ(start->text(), "Start");
  EXPECT_EQ(claimTwice->text(), "Claim  x2");
  EXPECT_EQ(piggyClaim->text(), "300\nclaim");
}

TEST_F(LanguagesTest, MissingStringFilesAreLoggedAndShowEnglish) {
  const tests::TempFolder empty;
  const char* previous = std::getenv("TRITILE_DATA_DIR");
  // Copied because the pointer from getenv may no longer be valid once setenv changes the
  // variable.
  const std::string saved = previous ? previous : "";
  setenv("TRITILE_DATA_DIR", empty.path().c_str(), 1);
  Build("German");
  // Restored straight after Build, which has read the files by then. The variable belongs to the
  // whole process, so later tests would otherwise look in the empty folder.
  if (previous) setenv("TRITILE_DATA_DIR", saved.c_str(), 1); else unsetenv("TRITILE_DATA_DIR");
  world.Step(frame);

  // The row is still German, so the English text shows that the tables supply the fallback
  // themselves.
  EXPECT_EQ(claimTwice->text(), "Claim  x2");
  EXPECT_EQ(languages->TranslateTips(TipsType::NoCoins), "Not enough coins.");
  int reported = 0;
  for (const std::string& line : services.log.lines()) {
    // The condition counts as 1 when the line begins with the strings prefix and also reports a
    // missing text file. Other log lines add 0.
    reported += line.rfind("[Strings] strings/", 0) == 0 && line.find(".txt: missing; ") != std::string::npos;
  }
  EXPECT_EQ(reported, static_cast<int>(StringTables::Catalog().size())) << "one line per table";
}

// Run-time texts: which table column each request reads, checked in English
// against the game's own words.
TEST_F(LanguagesTest, TranslationsReadTheirColumns) {
  Build("English");
  world.Step(frame);
  Languages& l = *languages;
  EXPECT_EQ(l.TranslateTutorials(TutorialsType::Gameplay),
            "Tap the tiles on the playground to move them into the slot. 3 same tiles will be eliminated.");
  EXPECT_EQ(l.TranslateTutorials(TutorialsType::Undo),
            "Tapped the wrong tile? Try the Undo Item! It cancels the previous tap.");
  EXPECT_EQ(l.TranslateTutorials(TutorialsType::Hint),
            "Can't find the right tile? Try the Hint Item. It will help you through!");
  EXPECT_EQ(l.TranslateTutorials(TutorialsType::Shuffle),
            "Oh? Bad layout? Use the Shuffle Item to rearrange the tiles.");
  for (TutorialsType other : {TutorialsType::TileBombTip, TutorialsType::FanBombTip,
                              TutorialsType::GoldBrickTip, TutorialsType::QuestionTileTip,
                              TutorialsType::LightningTileTip, TutorialsType::Puzzle}) {
    // These tutorials have no text in this lookup and must give an empty string, not an English
    // fallback or a neighbouring column.
    EXPECT_EQ(l.TranslateTutorials(other), "") << static_cast<int>(other);
  }

  const std::pair<TipsType, const char*> tips[] = {
      {TipsType::NoNetwork, "No network connection"},
      {TipsType::AdLoading, "Ad is loading"},
      {TipsType::NoCoins, "Not enough coins."},
      {TipsType::PurchaseSuccess, "Purchase successful!"},
      {TipsType::AtLeastOneOn, "At least keep one!"},
      {TipsType::ChallengeLocked, "Unlock CHALLENGE after Lv.10"},
      {TipsType::NoPawCoins, "Beat more levels!"},
      {TipsType::MakeupAllDone, "Coming soon..."},
  };
  for (const auto& [tip, text] : tips) EXPECT_EQ(l.TranslateTips(tip), text);
  // Goes one past the values 0 to 7 that the table columns serve, and must give an empty string
  // instead of reading on.
  EXPECT_EQ(l.TranslateTips(static_cast<TipsType>(8)), "");

  EXPECT_EQ(l.TranslateTopLevel(), "Level");
  EXPECT_EQ(l.TranslateSelectMenu("Background"), "Background");
  EXPECT_EQ(l.TranslateSelectMenu("Theme"), "Theme");
  EXPECT_EQ(l.TranslateSelectMenu("Stars"), "Stars");
  EXPECT_EQ(l.TranslateSelectMenu("Levels"), "Levels");
  // Menu names are matched exactly, including case: Theme has a text and theme has none. A name
  // that is not known gives an empty string.
  for (const char* other : {"", "theme", "BG", "Level"}) EXPECT_EQ(l.TranslateSelectMenu(other), "");

  // Only the collected number is passed in. The total of 12 is part of the text that the request
  // builds.
  EXPECT_EQ(l.TranslatePhotowallTotal(5), "Total: 5/12");
  EXPECT_EQ(l.TranslateNewScene(), "New Scene");
  EXPECT_EQ(l.TranslateWatch(), "Watch");
  EXPECT_EQ(l.TranslatePuzzleComplete(), "Photo complete!");
}

// The same requests in another language read the same columns of its row.
TEST_F(LanguagesTest, TranslationsFollowTheChosenRow) {
  Build("Spanish");
  world.Step(frame);
  const StringTables& t = languages->tables();
  // In these lookups the first 7 is the Spanish row and the second is the column. This tip is the
  // exception that reads the navigators table, while column 7 of the tips table belongs to
  // NoPawCoins.
  EXPECT_EQ(languages->TranslateTips(TipsType::MakeupAllDone), t.navigators.Get(7, 7));
  EXPECT_NE(languages->TranslateTips(TipsType::MakeupAllDone), t.tips.Get(7, 7));
  EXPECT_EQ(languages->TranslateTips(TipsType::NoPawCoins), t.tips.Get(7, 7));
  EXPECT_EQ(languages->TranslateTutorials(TutorialsType::Hint), t.tutorials.Get(7, 4));
  EXPECT_EQ(languages->TranslateSelectMenu("Levels"), t.homeLangs.Get(7, 1));
  // The translated word comes from the table, and the colon and the count are added in code, so
  // the separator is the same as in English.
  EXPECT_EQ(languages->TranslatePhotowallTotal(12), t.bonus.Get(7, 7) + ": 12/12");
  EXPECT_NE(languages->TranslateTopLevel(), "Level");
}

// A label handed to a request takes the language's font only when that
// differs from the default, so a label styled with its own font keeps it
// in the default-font languages.
TEST_F(LanguagesTest, RequestsGiveTheirLabelTheCurrentFont) {
  Build("French");
  world.Step(frame);
  Text& styled = Label("Styled");
  styled.SetFontRole("title");
  // French uses the default font, so the request leaves the title font alone. The direct font call
  // further down has no such exception and overwrites it with the default.
  languages->TranslateDailyRewardDays(3, &styled);
  EXPECT_EQ(styled.fontRole(), "title");
  languages->ChangeFontsForDynamicObjects(&styled);
  EXPECT_EQ(styled.fontRole(), "default");

  // Overwrites only the font and leaves the row at 5. The request must then use the Korean font
  // with the French text, which shows that the two fields are read independently at the time of
  // the call.
  languages->currentFont = languages->KoreanFont;
  Text& caption = Label("Caption");
  const std::string newScene = languages->TranslateNewScene(&caption);
  EXPECT_EQ(caption.fontRole(), "KoreanFont");
  EXPECT_EQ(caption.text(), "authored Caption");  // the caller writes the text
  EXPECT_EQ(newScene, languages->tables().navigators.Get(5, 5));
  // A null label is allowed in both calls: a caller that only wants the string, or has no label,
  // need not guard for it.
  languages->TranslateProgressPopupDescription(5, nullptr);
  languages->ChangeFontsForDynamicObjects(nullptr);
}

TEST_F(LanguagesTest, TheSecondLoseDescriptionIsWrittenIntoTheLabel) {
  Build("Japanese");
  world.Step(frame);
  Text& panel = Label("LosePanel");
  // Unlike the request for the new scene caption, this one writes the text into the label itself,
  // so the caller has nothing to assign.
  languages->TranslateGameLose2ndDescription(&panel);
  EXPECT_EQ(panel.text(), languages->tables().catGift.Get(3, 4));
  EXPECT_EQ(panel.fontRole(), "JapaneseFont");
  languages->TranslateGameLose2ndDescription(nullptr);

  // The row is read again on each call, so changing it directly is enough to turn the same label
  // to English.
  languages->langIndex = 0;
  languages->TranslateGameLose2ndDescription(&panel);
  EXPECT_EQ(panel.text(), "You will lose your <color=#FF552D>WINNING STREAK!</color>");
}

TEST_F(LanguagesTest, DynamicSentencesUseTheChosenLanguage) {
  Build("German");
  world.Step(frame);
  EXPECT_EQ(languages->TranslateDailyRewardDays(4), "Tag 4");
  EXPECT_EQ(languages->TranslateProgressPopupDescription(10), "Schaffe 10 Level für Belohnungen!");
  // With the explode reason there is no revive offer, so parsing must give exactly two runs, one
  // plain and one coloured. The null label shows that the sentence can be had without one.
  EXPECT_EQ(engine::ParseColorRuns(languages->TranslateGameLoseDescription(75, nullptr, "explode"),
                                   engine::Color::White())
                .size(),
            2u);
}

}  // namespace
}  // namespace tritile
