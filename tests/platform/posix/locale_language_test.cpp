/*
 * Checks the two steps from environment to text language: MessagesLocale picks one locale string
 * out of three candidates, and LanguageFromLocale turns such a string into a language name. Both
 * are called with plain arguments, so the tests never touch the real environment.
 */
#include <gtest/gtest.h>

#include "platform/posix/LocaleLanguage.h"

namespace tritile::platform {
namespace {

TEST(LocaleLanguageTest, LocalesMapToTheLanguageNamesTheTextsAreChosenBy) {
  struct Case {
    const char* locale;
    const char* language;
  };
  // For Chinese a script tag outranks the region: zh-Hant-CN is Traditional although zh_CN is
  // Simplified. An empty locale gives English, but one with only its language part missing, such
  // as _US.UTF-8, gives Unknown.
  const Case cases[] = {
      {"en_US.UTF-8", "English"},
      {"en_GB", "English"},
      {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_SG.GB2312", "ChineseSimplified"},
      {"zh", "ChineseSimplified"},
      {"zh_TW.UTF-8", "ChineseTraditional"},
      {"zh_HK.Big5-HKSCS", "ChineseTraditional"},
      {"zh_MO", "ChineseTraditional"},
      {"zh-Hant-CN", "ChineseTraditional"},
      {"zh-Hans-HK", "ChineseSimplified"},
      {"ja_JP.eucJP", "Japanese"},
      {"ko_KR.UTF-8", "Korean"},
      {"fr_CA.UTF-8", "French"},
      {"ru_RU.KOI8-R", "Russian"},
      {"es_MX", "Spanish"},
      {"de_AT.UTF-8@euro", "German"},
      {"pt_BR.UTF-8", "Portuguese"},
      {"it_IT.UTF-8", "Italian"},
      {"nl_BE", "Dutch"},
      {"vi_VN", "Vietnamese"},
      {"sr_RS@latin", "SerboCroatian"},
      {"hr_HR.UTF-8", "SerboCroatian"},
      {"bs_BA", "SerboCroatian"},
      {"nb_NO.UTF-8", "Norwegian"},
      {"JA_jp", "Japanese"},
      {"C", "English"},
      {"C.UTF-8", "English"},
      {"POSIX", "English"},
      {"", "English"},
      {"tlh_KL", "Unknown"},
      {"_US.UTF-8", "Unknown"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << "locale \"" << c.locale << "\"";
  }
}

TEST(LocaleLanguageTest, MessagesLocaleTakesTheFirstSetVariableInPosixOrder) {
  EXPECT_EQ(MessagesLocale("fr_FR", "de_DE", "ja_JP"), "fr_FR");
  EXPECT_EQ(MessagesLocale("", "de_DE", "ja_JP"), "de_DE");
  EXPECT_EQ(MessagesLocale(nullptr, nullptr, "ja_JP"), "ja_JP");
  // With nothing set the result is an empty string, which LanguageFromLocale maps to English.
  EXPECT_EQ(MessagesLocale(nullptr, "", ""), "");
}

}  // namespace
}  // namespace tritile::platform
