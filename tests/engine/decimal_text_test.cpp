#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/DecimalText.h"

namespace {

using engine::ParseDecimal;

// Every build reads a number alike, whether its library's from_chars reads
// floating point or not: the same forms taken, the same ones refused.
TEST(DecimalTextTest, ReadsWholeDecimalTextsOnly) {
  const struct {
    std::string text;
    std::optional<double> value;
  } cases[] = {
      {"2", 2.0},          {"0.25", 0.25},     {"-1.5", -1.5},        {"1e3", 1000.0},
      {"0.1", 0.1},        {"", std::nullopt}, {"+1", std::nullopt},  {" 1", std::nullopt},
      {"1 ", std::nullopt}, {"1x", std::nullopt}, {".", std::nullopt}, {"abc", std::nullopt},
      {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
