/*
 * Checks the sentences that are put together at run time from a language row and a number: level
 * goals, lose descriptions and day captions. English and the day captions are compared word for
 * word. The other rows are tested for properties that hold whatever the wording, such as where the
 * number stands, which part is coloured and whether the text differs from English.
 */
#include "presentation/localization/DynamicSentences.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ColorRuns.h"
#include "engine/ui/HexColor.h"
#include "presentation/localization/LanguageChoice.h"

namespace tritile {
namespace {

TEST(DynamicSentences, EnglishReadsAsTheGameWords) {
  EXPECT_EQ(DynamicSentences::ProgressPopupDescription(0, 5), "Complete 5 levels to get rewards!");
  EXPECT_EQ(DynamicSentences::GameLoseDescription(0, 40, "explode"),
            "YOU'VE CLEARED <color=#FF552D>40%!</color>");
  // The explode reason leaves out the revive offer. Other reasons add it, including the empty
  // string in the next check.
  EXPECT_EQ(DynamicSentences::GameLoseDescription(0, 40, "slotsFull"),
            "YOU'VE CLEARED <color=#FF552D>40%!</color> RECALL 3 TILES AND SHUFFLE ALL");
  EXPECT_EQ(DynamicSentences::GameLoseDescription(0, 0, ""),
            "YOU'VE CLEARED <color=#FF552D>0%!</color> RECALL 3 TILES AND SHUFFLE ALL");
  EXPECT_EQ(DynamicSentences::DailyRewardDays(0, 1), "Day 1");
}

TEST(DynamicSentences, DayCaptionsInEveryRow) {
  const char* days[] = {"Day 7",  "Day 7",  "第7天", "7日目", "7일차",
                        "Jour 7", "7 день", "Día 7", "Tag 7", "Dia 7"};
  // The array is indexed by row and has ten entries, so it must grow with languageCount or the
  // loop would read past its end.
  for (int row = 0; row < LanguageChoice::languageCount; ++row) {
    EXPECT_EQ(DynamicSentences::DailyRewardDays(row, 7), days[row]) << row;
  }
  // Rows 10 and -1 are the nearest indexes outside the table, and both give the English caption.
  EXPECT_EQ(DynamicSentences::DailyRewardDays(10, 7), "Day 7");
  EXPECT_EQ(DynamicSentences::DailyRewardDays(-1, 7), "Day 7");
}

// Only rows 0 and 2 to 9 have sentences of their own; the Simplified row
// and indexes outside the table read in English.
TEST(DynamicSentences, RowsWithoutSentencesReadInEnglish) {
  // Row 1 is a valid language row without sentences, while the other three lie outside the table.
  // All four must take the same fallback.
  for (int row : {1, 10, -1, 99}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(DynamicSentences::ProgressPopupDescription(row, 3),
              DynamicSentences::ProgressPopupDescription(0, 3));
    EXPECT_EQ(DynamicSentences::GameLoseDescription(row, 3, "explode"),
              DynamicSentences::GameLoseDescription(0, 3, "explode"));
    EXPECT_EQ(DynamicSentences::GameLoseDescription(row, 3, "full"),
              DynamicSentences::GameLoseDescription(0, 3, "full"));
  }
  // Starts at 2 because row 0 is the reference and row 1 has just been shown to equal it. A row
  // that fell back to English by mistake would fail here.
  for (int row = 2; row < LanguageChoice::languageCount; ++row) {
    EXPECT_NE(DynamicSentences::ProgressPopupDescription(row, 3),
              DynamicSentences::ProgressPopupDescription(0, 3))
        << row;
  }
}

// Japanese and Korean lead with the number; every other language has words
// on both sides of it.
TEST(DynamicSentences, ProgressSentencePlacesTheNumber) {
  for (int row = 0; row < LanguageChoice::languageCount; ++row) {
    SCOPED_TRACE(row);
    const std::string text = DynamicSentences::ProgressPopupDescription(row, 37);
    const size_t at = text.find("37");
    // Stops this test if the number is missing, since the position checks below would mean nothing
    // with npos.
    ASSERT_NE(at, std::string::npos) << text;
    const bool numberFirst = row == 3 || row == 4;
    // Compares both ways: rows 3 and 4 must start with the number, and no other row may.
    EXPECT_EQ(at == 0, numberFirst) << text;
    // The number is two characters long, so this requires at least one more character after it.
    EXPECT_LT(at + 2, text.size()) << text;
  }
}

// In every language the percent is the one word painted in the warning
// colour, and a full slot bar adds the revive offer after it.
TEST(DynamicSentences, LoseDescriptionColoursThePercent) {
  // White is handed to the parser as the base colour, so a run that is still white carries no
  // colour tag and can be skipped.
  const engine::Color white = engine::Color::White();
  for (int row = 0; row < LanguageChoice::languageCount; ++row) {
    SCOPED_TRACE(row);
    const std::string explode = DynamicSentences::GameLoseDescription(row, 62, "explode");
    const std::string full = DynamicSentences::GameLoseDescription(row, 62, "slotsFull");
    // The percent is the same in both texts, so only the reason can make them differ.
    EXPECT_NE(explode, full);
    for (const std::string& text : {explode, full}) {
      int coloured = 0;
      for (const engine::TextRun& run : engine::ParseColorRuns(text, white)) {
        if (run.color == white) continue;
        ++coloured;
        EXPECT_EQ(engine::FormatHexColor(run.color), "#FF552D");
        // Tests for a prefix, not equality, because punctuation may share the coloured run. In
        // English it reads 62%! and still passes.
        EXPECT_EQ(run.text.rfind("62%", 0), 0u) << run.text;
      }
      EXPECT_EQ(coloured, 1) << text;
    }
  }
}

}  // namespace
}  // namespace tritile
