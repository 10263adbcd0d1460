#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/driver/ForkedJobs.h"

namespace tritile {
namespace {

// Every piece answers in its own process, the answers come back in order
// whatever order the processes end in, and a piece that dies or throws is
// reported as such without costing the others their answers.
TEST(ForkedJobs, AnswersComeBackInOrderAndALostPieceSaysWhy) {
  int touched = 0;  // a child's copy changes; this process's stays
  const auto outcomes = ForkedJobs::Run(7, 3, [&](int i) -> std::string {
    ++touched;
    if (i == 2) std::raise(SIGKILL);
    if (i == 4) throw std::runtime_error("no level here");
    if (i == 5) return "";
    return "piece " + std::to_string(i) + " saw " + std::to_string(touched);
  });
  ASSERT_EQ(outcomes.size(), 7u);
  EXPECT_EQ(touched, 0);
  for (int i : {0, 1, 3, 6}) {
    EXPECT_TRUE(outcomes[static_cast<std::size_t>(i)].answered) << i;
    EXPECT_EQ(outcomes[static_cast<std::size_t>(i)].text, "piece " + std::to_string(i) + " saw 1");
  }
  EXPECT_FALSE(outcomes[2].answered);
  EXPECT_NE(outcomes[2].failure.find("signal"), std::string::npos) << outcomes[2].failure;
  EXPECT_FALSE(outcomes[4].answered);
  EXPECT_EQ(outcomes[4].failure, "no level here");
  EXPECT_TRUE(outcomes[5].answered) << "an empty answer is an answer";
  EXPECT_EQ(outcomes[5].text, "");
}

// An answer far larger than a pipe holds arrives whole while other pieces
// run beside it.
TEST(ForkedJobs, LongAnswersArriveWhole) {
  const auto outcomes = ForkedJobs::Run(4, 4, [](int i) { return std::string(300'000 + i, 'a' + static_cast<char>(i)); });
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(outcomes[static_cast<std::size_t>(i)].answered);
    EXPECT_EQ(outcomes[static_cast<std::size_t>(i)].text, std::string(300'000 + i, 'a' + static_cast<char>(i)));
  }
}

}  // namespace
}  // namespace tritile
