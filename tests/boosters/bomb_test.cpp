#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "BoosterScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "level/TileBomb.h"
#include "level/TileFactory.h"

namespace tritile::testing {
namespace {

// Level 5 introduces the tile bomb: one bomb.
TileClick* BombTile(const BoosterScene& s) {
  for (TileClick* tile : s.Tiles()) {
    if (tile->tileBomb && tile->tileBomb->bombState != BombState::nobomb) return tile;
  }
  return nullptr;
}

struct PanelCase {
  float leftBeforeFrame;  // a frame of 0.25 s follows
  const char* shown;      // nullptr: the panel stays hidden
};

// The panel shows the whole number nearest to the time left, an exact half
// going to the even neighbour, from 10 s on.
TEST(TileBomb, PanelShowsTheNearestWholeSecondFromTenOn) {
  BoosterScene s;
  s.LoadAndWait(5);
  TileClick* bomb = BombTile(s);
  ASSERT_NE(bomb, nullptr);
  s.game().SetGameStateToPlaying();
  bomb->CheckAndActivateBomb();
  const PanelCase cases[] = {{10.5f, nullptr}, {10.25f, "10"}, {9.75f, "10"}, {4.0f, "4"},
                             {3.75f, "4"},     {2.75f, "2"},   {1.75f, "2"},  {0.75f, "0"}};
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.leftBeforeFrame);
    bomb->tileBomb->bombCountDownPanel->SetActive(false);
    bomb->tileBomb->bombLeftTime = c.leftBeforeFrame;
    s.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(bomb->tileBomb->bombTimerBar->fillAmount(), (c.leftBeforeFrame - 0.25f) / 30);
    ASSERT_EQ(bomb->tileBomb->bombCountDownPanel->activeSelf(), c.shown != nullptr);
    if (c.shown) {
      EXPECT_EQ(bomb->tileBomb->bombCountDownPanelText->text(), c.shown);
    }
  }
  EXPECT_EQ(bomb->tileBomb->bombState, BombState::activate);
}

TEST(TileBomb, ActivationLightsTheFuseAndTheGraphics) {
  BoosterScene s;
  s.LoadAndWait(5);
  TileClick* bomb = BombTile(s);
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->tileBomb->bombState, BombState::inactivate);
  TileBomb& parts = *bomb->tileBomb;
  parts.body->GetComponent<engine::Image>()->SetColor(bomb->disableColor);
  bomb->CheckAndActivateBomb();
  EXPECT_EQ(parts.body->GetComponent<engine::Image>()->color(), bomb->enableColor);
  engine::GameObject* spark = parts.fuse->FindChild("FuseSpark");
  ASSERT_NE(spark, nullptr);
  // The sparks fly from the fuse's burning end (up and right of its
  // middle, where tile/fuse paints it), never from beside the fuse.
  const engine::Rect fuse = parts.fuse->WorldRect();
  const engine::Rect sparks = spark->WorldRect();
  EXPECT_GT(sparks.center.x, fuse.center.x);
  EXPECT_GT(sparks.center.y, fuse.center.y);
  EXPECT_LE(std::abs(sparks.center.x - fuse.center.x) + sparks.size.x / 2, fuse.size.x / 2);
  EXPECT_LE(std::abs(sparks.center.y - fuse.center.y) + sparks.size.y / 2, fuse.size.y / 2);
  EXPECT_TRUE(spark->GetComponent<engine::ParticleEffect>()->isPlaying());
}

TEST(TileBomb, CountsOnlyWhilePlayingAndResumesAfterAFullBar) {
  BoosterScene s;
  s.LoadAndWait(5);
  TileClick* bomb = BombTile(s);
  ASSERT_NE(bomb, nullptr);
  s.game().SetGameStateToPlaying();
  bomb->CheckAndActivateBomb();
  bomb->tileBomb->bombLeftTime = 4.5f;
  for (GameState other : {GameState::lockClick, GameState::loaded, GameState::fail}) {
    s.game().gameState = other;
    s.Step(60);
    EXPECT_FLOAT_EQ(bomb->tileBomb->bombLeftTime, 4.5f);
  }
  EXPECT_EQ(bomb->tileBomb->bombState, BombState::pause);
  s.game().gameState = GameState::playing;
  s.Step(30);
  EXPECT_EQ(bomb->tileBomb->bombState, BombState::activate);
  EXPECT_NEAR(bomb->tileBomb->bombLeftTime, 4.0f, 0.02f);
}

// The second bomb is given to a plain tile after the level has started: its
// parts are made then, and it is as much a bomb as the one the level gave.
TEST(TileBomb, OneExplosionLosesTheLevelAndRemovesEveryOtherBomb) {
  BoosterScene s;
  s.LoadAndWait(5);
  TileClick* bomb = BombTile(s);
  ASSERT_NE(bomb, nullptr);
  TileClick* other = nullptr;
  for (TileClick* tile : s.Tiles()) {
    if (tile != bomb) {
      other = tile;
      break;
    }
  }
  ASSERT_NE(other, nullptr);
  ASSERT_EQ(other->tileBomb.get(), nullptr) << "a tile the level gave no bomb has no bomb parts";
  ASSERT_NE(TileFactory::EnsureBombPart(*other), nullptr);
  other->BombMarker()->SetActive(true);
  other->tileBomb->bombState = BombState::activate;
  s.game().SetGameStateToPlaying();
  bomb->CheckAndActivateBomb();
  bomb->tileBomb->bombLeftTime = 0.05f;
  ASSERT_TRUE(s.StepUntil([&] { return s.game().gameState == GameState::explode; }, 1));
  s.Step();
  EXPECT_EQ(other->tileBomb->bombState, BombState::nobomb);
  EXPECT_FALSE(other->BombMarker()->activeSelf());
  EXPECT_EQ(bomb->tileBomb->bombState, BombState::explode);
  s.Step(50);  // 0.85 s
  EXPECT_TRUE(s.world.Find("Canvas/LosePanel")->activeSelf());
  s.Step(12);
  EXPECT_EQ(bomb->tileBomb->bombState, BombState::nobomb);
  EXPECT_FALSE(bomb->BombMarker()->activeSelf());
}

}  // namespace
}  // namespace tritile::testing

namespace tritile::testing {
namespace {

bool GameObjectActive(const BoosterScene& s, const char* path) { return s.world.Find(path)->activeSelf(); }

// The settings popup (the pause button) and the shop popups stand for a
// pause: a lit bomb's countdown and its panel stand still under them and go
// on from where they were once the popup is closed.
TEST(TileBomb, StandsStillWhileAPopupThatPausesIsOpen) {
  struct Case {
    const char* popup;
    std::function<void(BoosterScene&)> open;
  };
  const Case cases[] = {
      {"SettingsPopup", [](BoosterScene& s) { s.TapButton("Canvas/TopBar/SettingsButton"); }},
      {"ShopPopup", [](BoosterScene& s) { s.TapButton("Canvas/TopBar/ShopButton"); }},
      {"BoosterPopup", [](BoosterScene& s) { s.shop().ShowBoosterPopup(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup);
    BoosterScene s;
    s.LoadAndWait(5);
    TileClick* bomb = BombTile(s);
    ASSERT_NE(bomb, nullptr);
    s.game().SetGameStateToPlaying();
    bomb->CheckAndActivateBomb();
    bomb->tileBomb->bombLeftTime = 9.6f;
    s.Step();
    const float left = bomb->tileBomb->bombLeftTime;
    ASSERT_EQ(bomb->tileBomb->bombCountDownPanelText->text(), "10");

    c.open(s);
    engine::GameObject& popup = *s.world.Find(std::string("Canvas/") + c.popup);
    ASSERT_TRUE(popup.activeSelf());
    s.Seconds(20);
    EXPECT_FLOAT_EQ(bomb->tileBomb->bombLeftTime, left);
    EXPECT_EQ(bomb->tileBomb->bombState, BombState::activate);
    EXPECT_EQ(bomb->tileBomb->bombCountDownPanelText->text(), "10");
    EXPECT_EQ(s.game().gameState, GameState::playing);

    s.TapButton(popup.Path() + "/Panel/CloseButton");
    ASSERT_FALSE(popup.activeSelf());
    // Closing the shop offers a free booster, which pauses as well.
    if (GameObjectActive(s, "Canvas/BoosterPopup")) {
      s.Seconds(5);
      EXPECT_FLOAT_EQ(bomb->tileBomb->bombLeftTime, left);
      s.TapButton("Canvas/BoosterPopup/Panel/CloseButton");
    }
    s.Seconds(1);
    EXPECT_NEAR(bomb->tileBomb->bombLeftTime, left - 1, 0.05f);
    EXPECT_EQ(bomb->tileBomb->bombCountDownPanelText->text(), "9");
  }
}

}  // namespace
}  // namespace tritile::testing
