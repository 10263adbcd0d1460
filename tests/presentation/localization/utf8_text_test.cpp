#include "presentation/localization/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

namespace tritile {
namespace {

TEST(Utf8Text, AcceptsWellFormedTextOfEveryScript) {
  for (const char* text : {"", "Start", "Início", "開始", "スタート", "게임 시작", "Старт",
                           "Terminez\u00A0!", "\U0001F431 cat", "\xF4\x8F\xBF\xBF"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(Utf8Text::IsValid(text));
  }
}

TEST(Utf8Text, RefusesMalformedSequences) {
  const std::string cases[] = {
      "caf\xE9",                 // Latin-1, not UTF-8
      "\x80start",               // stray continuation byte
      "\xE9\x96",                // cut short at the end
      "\xE9\x96x",               // continuation missing mid-text
      "\xC0\xAF",                // overlong '/'
      "\xE0\x80\xAF",            // overlong, three bytes
      "\xED\xA0\x80",            // a UTF-16 surrogate
      "\xF4\x90\x80\x80",        // above U+10FFFF
      "\xFF",                    // never a lead byte
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(::testing::PrintToString(text));
    EXPECT_FALSE(Utf8Text::IsValid(text));
  }
}

}  // namespace
}  // namespace tritile
