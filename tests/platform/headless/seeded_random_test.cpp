/*
 * Pins down a seeded random generator whose draws must repeat exactly. Raw outputs are compared
 * with a published sequence, and mapped draws with fixed values. The integer mapping is half-open
 * and redraws biased outputs, while the real mapping includes both bounds. The static mapping
 * functions are also fed chosen outputs directly, to reach edges that ordinary draws would rarely
 * hit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/headless/SeededRandom.h"

namespace tritile::platform {
namespace {

TEST(SeededRandomTest, GeneratorMatchesThePublishedPcg32Sequence) {
  // The reference demo of PCG32 seeds 42 on stream 54 and prints these.
  SeededRandom random(42u, 54u);
  const std::vector<std::uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                               0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (const std::uint32_t bits : expected) EXPECT_EQ(random.NextBits(), bits);
}

TEST(SeededRandomTest, GoldenDrawsForAFixedSeedOnTheDefaultStream) {
  // Worked out by hand from the generator's outputs with the mappings'
  // arithmetic; any change here breaks the replay of recorded runs.
  SeededRandom random(12345u);
  // One generator runs through all the loops below, so each value depends on how many outputs were
  // used before it. Adding, removing or reordering a draw shifts everything after it.
  for (const int expected : {86, 19, 87, 58, 97}) EXPECT_EQ(random.Range(0, 100), expected);
  for (const float expected : {0.5440202951431274f, 0.9963608980178833f, 0.2247096449136734f}) {
    // Exact equality is intended: a replay needs the same float, not a close one.
    EXPECT_EQ(random.Value(), expected);
  }
  for (const int expected : {-3, 1, -4}) EXPECT_EQ(random.Range(-5, 5), expected);
  for (const float expected : {2.694880485534668f, 1.3253717422485352f}) {
    EXPECT_EQ(random.Range(-2.5f, 7.25f), expected);
  }
}

TEST(SeededRandomTest, SameSeedGivesTheSameSequenceAndReseedingRestartsIt) {
  // The generator is taken by reference and moves on with each draw. The three kinds are mixed so
  // that a change in how many outputs one of them uses shifts the rest.
  auto draws = [](SeededRandom& random) {
    std::vector<double> values;
    for (int i = 0; i < 200; ++i) {
      values.push_back(random.Range(0, 7));
      values.push_back(random.Range(-1.0f, 1.0f));
      values.push_back(random.Value());
    }
    return values;
  };
  SeededRandom first(777u);
  SeededRandom second(777u);
  const auto firstDraws = draws(first);
  EXPECT_EQ(firstDraws, draws(second));
  SeededRandom other(778u);
  EXPECT_NE(firstDraws, draws(other));
  // The generator is 600 draws in by now; seeding must bring it back to the very start.
  first.Seed(777u);
  EXPECT_EQ(firstDraws, draws(first));
}

TEST(SeededRandomTest, IntegerDrawsStayInHalfOpenRangeAndReachEveryValue) {
  struct Case {
    int min;
    int max;
  };
  for (const Case c : {Case{0, 1}, Case{0, 2}, Case{-3, 4}, Case{5, 12}, Case{-20, -13}}) {
    SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
    SeededRandom random(1u);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
      const int value = random.Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LT(value, c.max);
      seen.insert(value);
    }
    // All values seen lie in the range, so a count equal to its width means none was missed: [-3,
    // 4) has 7.
    EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min);
  }
}

TEST(SeededRandomTest, IntegerDrawsAtTheEdgesOfInt) {
  SeededRandom random(9u);
  for (int i = 0; i < 2000; ++i) {
    // The width of this range, 2^32 - 1, does not fit in an int, so it has to be computed without
    // signed overflow.
    const int wide = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
    EXPECT_GE(random.Range(INT_MAX - 2, INT_MAX), INT_MAX - 2);
    EXPECT_LT(random.Range(INT_MIN, INT_MIN + 2), INT_MIN + 2);
  }
}

TEST(SeededRandomTest, EmptyOrReversedIntegerRangeGivesMinAndDrawsNothing) {
  SeededRandom random(3u);
  SeededRandom untouched(3u);
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_EQ(random.Range(9, 2), 9);
  // Two generators with equal seeds still agree, which shows that the empty ranges used no output
  // and so cannot shift a replay.
  EXPECT_EQ(random.NextBits(), untouched.NextBits());
}

TEST(SeededRandomTest, BoundedDrawMapsExtremeOutputsAndRedrawsTheBiasedOnes) {
  // The low half of output * span must not fall below 2^32 mod span, or
  // small results would come up more often: such outputs are drawn again.
  struct Case {
    const char* what;
    std::uint32_t span;
    std::vector<std::uint32_t> outputs;
    std::uint32_t expected;
    std::size_t drawsUsed;
  };
  const Case cases[] = {
      {"power of two: no output is biased, lowest", 8, {0u}, 0u, 1},
      {"power of two: highest", 8, {0xFFFFFFFFu}, 7u, 1},
      {"highest output gives the top value", 10, {0xFFFFFFFFu}, 9u, 1},
      {"widest span", 0xFFFFFFFFu, {0xFFFFFFFFu}, 0xFFFFFFFEu, 1},
      {"output 0 is biased for span 10 (2^32 mod 10 = 6)", 10, {0u, 0xFFFFFFFFu}, 9u, 2},
      {"low half 4 is biased, redrawn", 10, {429496730u, 1u}, 0u, 2},
      {"low half 6 is kept (10 * it = 4 * 2^32 + 6)", 10, {1717986919u}, 4u, 1},
      {"span 3: 2^32 mod 3 = 1, only output 0 is redrawn", 3, {0u, 0u, 1u}, 0u, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::size_t used = 0;
    // Hands out the scripted outputs in order; at() throws if more are asked for than the case
    // provides.
    auto draw = [&] { return c.outputs.at(used++); };
    // The result is the high half of output * span. For span 10, 429496730 gives 2^32 + 4, whose
    // low half 4 is below 6, so it is redrawn; then 1 gives 10, with low half 10 and result 0.
    EXPECT_EQ(SeededRandom::Below(c.span, draw), c.expected);
    EXPECT_EQ(used, c.drawsUsed);
  }
}

TEST(SeededRandomTest, RealMappingReachesBothBoundsExactly) {
  EXPECT_EQ(SeededRandom::UnitFromBits(0u), 0.0f);
  EXPECT_EQ(SeededRandom::UnitFromBits(0xFFFFFFFFu), 1.0f);
  // Outputs a little inside the ends must not round onto the bounds.
  EXPECT_LT(SeededRandom::UnitFromBits(0xFFFFFEFFu), 1.0f);
  EXPECT_GT(SeededRandom::UnitFromBits(0x100u), 0.0f);

  struct Case {
    float min;
    float max;
  };
  // Reversed and empty ranges are valid here: for 5 to -2, unit 0 gives 5 and unit 1 gives -2.
  for (const Case c : {Case{0.0f, 1.0f}, Case{0.1f, 0.7f}, Case{-3.3f, 1e6f}, Case{5.0f, -2.0f},
                       Case{2.5f, 2.5f}}) {
    SCOPED_TRACE(testing::Message() << c.min << " .. " << c.max);
    EXPECT_EQ(SeededRandom::Lerp(c.min, c.max, SeededRandom::UnitFromBits(0u)), c.min);
    // Compared exactly, because min + (max - min) can miss max through float rounding.
    EXPECT_EQ(SeededRandom::Lerp(c.min, c.max, SeededRandom::UnitFromBits(0xFFFFFFFFu)), c.max);
    // Sorted first, since one of the cases has its bounds reversed.
    const float lo = std::min(c.min, c.max);
    const float hi = std::max(c.min, c.max);
    for (const std::uint32_t bits : {0x80000000u, 0xFFFFFEFFu, 0x1FFu, 0xDEADBEEFu}) {
      const float value = SeededRandom::Lerp(c.min, c.max, SeededRandom::UnitFromBits(bits));
      EXPECT_GE(value, lo);
      EXPECT_LE(value, hi);
    }
  }
}

TEST(SeededRandomTest, RealDrawsStayWithinTheirBounds) {
  SeededRandom random(5u);
  for (int i = 0; i < 20000; ++i) {
    const float unit = random.Value();
    ASSERT_GE(unit, 0.0f);
    // The upper bound is allowed, unlike in the integer draws.
    ASSERT_LE(unit, 1.0f);
    const float value = random.Range(-0.25f, 0.75f);
    ASSERT_GE(value, -0.25f);
    ASSERT_LE(value, 0.75f);
  }
}

}  // namespace
}  // namespace tritile::platform
