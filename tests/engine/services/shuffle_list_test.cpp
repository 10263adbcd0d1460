#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/ShuffleList.h"

namespace {

// Answers integer draws from a script and records what was asked.
class ScriptedRandom final : public engine::RandomSource {
 public:
  explicit ScriptedRandom(std::deque<int> answers) : script(std::move(answers)) {}
  int Range(int min, int max) override {
    asked.emplace_back(min, max);
    const int answer = script.front();
    script.pop_front();
    return answer;
  }
  float Range(float min, float) override { return min; }
  float Value() override { return 0.0f; }

  std::vector<std::pair<int, int>> asked;

 private:
  std::deque<int> script;
};

TEST(ShuffleListTest, SwapsEachPlaceWithOneDrawnFromItToTheEndFrontToBack) {
  std::vector<std::string> list = {"a", "b", "c", "d"};
  ScriptedRandom random({2, 3, 2, 3});
  engine::ShuffleList(list, random);
  // a b c d -> c b a d -> c d a b -> c d a b -> c d a b
  EXPECT_EQ(list, (std::vector<std::string>{"c", "d", "a", "b"}));
  EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
}

TEST(ShuffleListTest, AnEmptyListDrawsNothing) {
  std::vector<int> empty;
  ScriptedRandom random({});
  engine::ShuffleList(empty, random);
  EXPECT_TRUE(random.asked.empty());
}

}  // namespace
