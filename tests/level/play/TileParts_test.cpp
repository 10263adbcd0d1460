// A tile is built with its face and picture only; a marker (coin, bomb,
// gold brick) exists on the tiles that were given one. One made later must
// be the same thing it would have been from the start: in its place among
// the face's children (the drawing order) and tinted like the face.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "level/LevelGenerator.h"
#include "level/QuestionSkin.h"
#include "level/TileBomb.h"
#include "level/TileClick.h"
#include "level/TileFactory.h"
#include "platform/headless/HeadlessServices.h"
#include "support/LevelScene.h"

namespace tritile::testing {
namespace {

std::vector<std::string> FaceChildren(const TileClick& tile) {
  std::vector<std::string> names;
  for (int i = 0; i < tile.Face()->childCount(); ++i) names.push_back(tile.Face()->GetChild(i)->name());
  return names;
}

struct PartsCase {
  const char* what;
  bool goldBrick;
  // The markers given, in this order ("coin", "bomb").
  std::vector<std::string> given;
  std::vector<std::string> faceChildren;
};

TEST(TileParts, MarkersGoWhereTheyDrawWhicheverComesFirst) {
  const PartsCase cases[] = {
      {"a plain tile", false, {}, {"Picture"}},
      {"a coin", false, {"coin"}, {"Picture", "Coin"}},
      {"a bomb", false, {"bomb"}, {"Picture", "Bomb"}},
      {"a bomb, then a coin", false, {"bomb", "coin"}, {"Picture", "Coin", "Bomb"}},
      {"a coin twice", false, {"coin", "coin"}, {"Picture", "Coin"}},
      {"a gold brick", true, {}, {"Picture", "GoldBrick", "GoldBrickParticles"}},
      {"a gold brick given a bomb and a coin", true, {"bomb", "coin"},
       {"Picture", "Coin", "Bomb", "GoldBrick", "GoldBrickParticles"}},
  };
  for (const PartsCase& c : cases) {
    SCOPED_TRACE(c.what);
    platform::HeadlessServices services{1};
    engine::World world{services.services()};
    const engine::Prefab prefab = c.goldBrick ? TileFactory::GoldBrickTile("goldBrickCrown", "tile/goldBrickCrown")
                                              : TileFactory::Tile("apple", "fruit/apple");
    TileClick& tile = *world.Instantiate(prefab, nullptr).GetComponent<TileClick>();
    for (const std::string& part : c.given) {
      if (part == "coin") {
        engine::GameObject* coin = TileFactory::EnsureCoinPart(tile);
        ASSERT_NE(coin, nullptr);
        EXPECT_FALSE(coin->activeSelf()) << "made hidden; the caller shows it";
        EXPECT_EQ(tile.CoinMarker(), coin);
      } else {
        TileBomb* bomb = TileFactory::EnsureBombPart(tile);
        ASSERT_NE(bomb, nullptr);
        EXPECT_FALSE(bomb->CheckTileHasBomb());
        EXPECT_EQ(tile.tileBomb.get(), bomb);
      }
    }
    EXPECT_EQ(FaceChildren(tile), c.faceChildren);
    EXPECT_FALSE(tile.HasCoin());
  }
}

// A level makes the markers it hands out and no others.
TEST(TileParts, ALevelBuildsOnlyTheMarkersItGives) {
  for (int level : {5, 50, 321}) {
    SCOPED_TRACE(level);
    LevelScene play;
    play.Load(level);
    int coins = 0, bombs = 0;
    for (TileClick* tile : play.Tiles()) {
      EXPECT_EQ(static_cast<bool>(tile->coinMarker), tile->HasCoin());
      EXPECT_EQ(static_cast<bool>(tile->tileBomb), tile->CheckTileHasBomb());
      coins += tile->HasCoin();
      bombs += tile->CheckTileHasBomb();
    }
    EXPECT_EQ(coins, play.generator().levelCoinCount);
    EXPECT_EQ(bombs, play.generator().levelBombCount);
  }
}

// A question face put on a tile during play hides its picture, and the
// tile shows it again by flipping once it has landed in the bar.
TEST(TileParts, AQuestionFaceGivenLateFlipsToThePictureInTheBar) {
  LevelScene play;
  play.UseTables(HandMadeTables().Level(6, "1333,1303,1373,2133,2143,2100", 2));
  play.LoadAndWait(6);
  std::vector<TileClick*> free = play.FreeTiles();
  ASSERT_FALSE(free.empty());
  TileClick& tile = *free.front();
  ASSERT_EQ(tile.questionSkin.get(), nullptr) << "a level without question tiles makes no question faces";
  const std::string picture = tile.picture->sprite();

  tile.AddQuestionSkin();
  ASSERT_TRUE(tile.IsQuestionTile());
  EXPECT_EQ(tile.picture->sprite(), "tile/question");
  EXPECT_EQ(tile.Face()->GetComponent<engine::Image>()->sprite(), "tile/questionFace");

  play.Press(tile);
  ASSERT_TRUE(play.Settle());
  play.Seconds(0.5);  // the flip
  EXPECT_FALSE(tile.IsQuestionTile());
  EXPECT_EQ(tile.picture->sprite(), picture);
  EXPECT_EQ(tile.Face()->GetComponent<engine::Image>()->sprite(), "tile/face");
  EXPECT_EQ(tile.currentState, TileState::inSlot);
}

}  // namespace
}  // namespace tritile::testing
