// The trigger pass computes a box again only when its object's transform
// version or the area's shape moved on: whatever can move a box must still
// be seen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/TriggerFixture.h"

namespace engine {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class TriggerRestingTest : public testing::TriggerTest {};

TEST_F(TriggerRestingTest, EveryWayABoxCanMoveIsSeenAfterFramesAtRest) {
  // Low sits at the origin; High starts 300 canvas units to its right, two
  // levels down in the tree, and each case brings it onto Low.
  struct Case {
    const char* name;
    void (*move)(GameObject& board, GameObject& row, GameObject& high, GameObject& elsewhere);
  };
  const Case cases[] = {
      {"the grandparent moves", [](GameObject& board, GameObject&, GameObject&, GameObject&) {
         board.SetLocalPosition({-300, 0});
       }},
      {"the parent moves", [](GameObject&, GameObject& row, GameObject&, GameObject&) {
         row.SetLocalPosition({-300, 0});
       }},
      {"the grandparent is scaled", [](GameObject& board, GameObject&, GameObject&, GameObject&) {
         board.SetLocalScale(0.2f);
       }},
      {"the parent is rotated", [](GameObject&, GameObject& row, GameObject&, GameObject&) {
         row.SetLocalPosition({300, 0});
         row.SetLocalRotation(180.0f);  // High's 300 to the right of the row turns to its left
       }},
      {"it moves to a parent elsewhere", [](GameObject&, GameObject&, GameObject& high, GameObject& elsewhere) {
         high.SetParent(&elsewhere, false);
       }},
      {"its object grows", [](GameObject&, GameObject&, GameObject& high, GameObject&) {
         high.SetSize({500, 128});
       }},
      {"the area grows", [](GameObject&, GameObject&, GameObject& high, GameObject&) {
         high.GetComponent<BoxTrigger2D>()->SetSize({500, 128});
       }},
      {"the area's offset moves", [](GameObject&, GameObject&, GameObject& high, GameObject&) {
         high.GetComponent<BoxTrigger2D>()->SetOffset({-300, 0});
       }},
      {"it is placed by world position", [](GameObject&, GameObject&, GameObject& high, GameObject&) {
         high.SetPosition({0, 0});
       }},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string suffix = std::to_string(round++);
    GameObject& board = world.CreateObject("Board" + suffix, &canvas);
    GameObject& row = world.CreateObject("Row" + suffix, &board);
    GameObject& elsewhere = world.CreateObject("Elsewhere" + suffix, &canvas);
    elsewhere.SetLocalPosition({-300, 0});
    GameObject& low = Tile("Low", {0, 0}, 8, &canvas);
    GameObject& high = Tile("High", {300, 0}, 9, &row);
    StepAndTake();
    for (int i = 0; i < 3; ++i) EXPECT_THAT(StepAndTake(), IsEmpty());

    c.move(board, row, high, elsewhere);
    EXPECT_THAT(StepAndTake(), UnorderedElementsAre("Low.Enter.High", "High.Enter.Low"));
    EXPECT_THAT(StepAndTake(), IsEmpty());
    world.Destroy(&board);
    world.Destroy(&elsewhere);
    world.Destroy(&low);
    StepAndTake();
  }
}

TEST_F(TriggerRestingTest, ALayerChangeAtRestEndsContactsTheMatrixNoLongerAllows) {
  GameObject& low = Tile("Low", {0, 0}, 8);
  Tile("High", {64, 0}, 9);
  EXPECT_THAT(StepAndTake(), UnorderedElementsAre("Low.Enter.High", "High.Enter.Low"));
  triggers().SetLayersCollide(9, 10, false);
  EXPECT_THAT(StepAndTake(), IsEmpty());
  low.SetLayer(10);
  EXPECT_THAT(StepAndTake(), UnorderedElementsAre("Low.Exit.High", "High.Exit.Low"));
}

}  // namespace
}  // namespace engine
