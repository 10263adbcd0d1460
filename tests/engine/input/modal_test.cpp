#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/World.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Outcome = PointerHit::Outcome;

// A scene whose popup was built before the board: without the modal rule the
// board, a later sibling, would be drawn over the popup and take its presses.
class ModalTest : public ::testing::Test {
 protected:
  World world{Services{}};
  GameObject& canvas = world.CreateCanvas();
  std::vector<std::string> journal;

  GameObject& Widget(std::string name, GameObject& parent, Vec2 at, Vec2 size, bool pressable) {
    GameObject& o = world.CreateObject(name, &parent);
    o.SetLocalPosition(at);
    o.SetSize(size);
    o.AddComponent<Image>("ui/panel");
    if (pressable) o.AddComponent<Button>().AddListener([this, name] { journal.push_back(name); });
    return o;
  }
  GameObject& Popup(std::string name, bool pausesPlay = false) {
    GameObject& backdrop = Widget(std::move(name), canvas, {}, {World::kCanvasWidth, World::kCanvasHeight}, false);
    backdrop.AddComponent<Modal>().pausesPlay = pausesPlay;
    return backdrop;
  }
  std::vector<std::string> DrawOrder() const {
    std::vector<std::string> names;
    world.ForEachInDrawOrder([&](GameObject& o) { names.push_back(o.name()); });
    return names;
  }
  PointerHit Tap(Vec2 point) {
    PointerHit hit = world.System<PointerInput>(FramePhase::Input).PressNow(world, point);
    return hit;
  }
};

TEST_F(ModalTest, AnOpenModalIsDrawnAboveTheSceneAndTakesEveryPressInsideIt) {
  GameObject& popup = Popup("Popup");
  Widget("Close", popup, {0, -400}, {200, 100}, true);
  GameObject& board = Widget("Board", canvas, {}, {1000, 1000}, false);
  Widget("Tile", board, {200, 200}, {128, 128}, true);
  Widget("Bar", canvas, {0, -400}, {1000, 150}, true);

  EXPECT_THAT(DrawOrder(), ElementsAre("Canvas", "Board", "Tile", "Bar", "Popup", "Close"));
  PointerHit onTile = Tap({200, 200});
  EXPECT_EQ(onTile.outcome, Outcome::Swallowed);
  EXPECT_EQ(onTile.receiver.get(), &popup);
  EXPECT_THAT(journal, IsEmpty());
  // The bar lies under the close button and is drawn later in the tree.
  EXPECT_EQ(Tap({0, -400}).outcome, Outcome::Delivered);
  EXPECT_THAT(std::exchange(journal, {}), ElementsAre("Close"));

  popup.SetActive(false);
  EXPECT_THAT(DrawOrder(), ElementsAre("Canvas", "Board", "Tile", "Bar"));
  Tap({200, 200});
  Tap({0, -400});
  EXPECT_THAT(journal, ElementsAre("Tile", "Bar"));

  // A disabled Modal is an ordinary backdrop, drawn where it stands.
  popup.SetActive(true);
  popup.GetComponent<Modal>()->SetEnabled(false);
  EXPECT_THAT(DrawOrder(), ElementsAre("Canvas", "Popup", "Close", "Board", "Tile", "Bar"));
}

TEST_F(ModalTest, OnlyTheTopmostModalUnderThePressTakesIt) {
  GameObject& first = Popup("First");
  Widget("FirstButton", first, {0, 300}, {300, 100}, true);
  GameObject& second = Popup("Second");
  Widget("SecondButton", second, {0, -300}, {300, 100}, true);
  // A banner holds a modal of its own, drawn over both popups; nothing of it
  // is a raycast target but its rectangle still blocks.
  GameObject& banner = world.CreateObject("Banner", &first);
  banner.SetSize({800, 120});
  banner.SetLocalPosition({0, -600});
  banner.AddComponent<Modal>();

  EXPECT_THAT(DrawOrder(), ElementsAre("Canvas", "First", "FirstButton", "Second", "SecondButton", "Banner"));
  EXPECT_EQ(Tap({0, 300}).receiver.get(), &second);
  EXPECT_EQ(Tap({0, -300}).outcome, Outcome::Delivered);
  EXPECT_EQ(Tap({0, -600}).receiver.get(), &banner);
  EXPECT_THAT(journal, ElementsAre("SecondButton"));

  second.SetActive(false);
  journal.clear();
  Tap({0, 300});
  Tap({0, -300});  // now on the first popup's backdrop
  EXPECT_THAT(journal, ElementsAre("FirstButton"));
}

TEST_F(ModalTest, TheModalFlagFollowsEveryModalAnObjectHoldsUntilTheLastLeaves) {
  GameObject& popup = Widget("Popup", canvas, {}, {400, 400}, false);
  Widget("Board", canvas, {}, {1000, 1000}, false);
  auto popupOnTop = [&] { return DrawOrder().back() == "Popup"; };
  EXPECT_FALSE(popup.isModal());

  Modal& first = popup.AddComponent<Modal>();
  Modal& second = popup.AddComponent<Modal>();
  EXPECT_TRUE(popup.isModal());
  EXPECT_TRUE(popupOnTop());
  first.SetEnabled(false);
  EXPECT_TRUE(popup.isModal()) << "the second one still holds it";
  second.SetEnabled(false);
  EXPECT_FALSE(popup.isModal());
  EXPECT_FALSE(popupOnTop());
  popup.AddComponent<Image>("ui/panel");
  EXPECT_FALSE(popup.isModal()) << "another component joining changes nothing";
  first.SetEnabled(true);
  EXPECT_TRUE(popupOnTop());

  // A modal component destroyed holds its object until it is freed.
  world.Destroy(&first);
  EXPECT_TRUE(popup.isModal());
  world.Step(0.01f);
  EXPECT_FALSE(popup.isModal());
  EXPECT_FALSE(popupOnTop());
  second.SetEnabled(true);
  EXPECT_TRUE(popupOnTop());
  // An inactive object keeps its flag: only its drawing stops.
  popup.SetActive(false);
  EXPECT_TRUE(popup.isModal());
}

TEST_F(ModalTest, PlayIsPausedWhileAPausingModalIsOpen) {
  GameObject& settings = Popup("Settings", true);
  GameObject& shop = Popup("Shop", true);
  GameObject& notice = Popup("Notice", false);
  for (GameObject* popup : {&settings, &shop, &notice}) popup->SetActive(false);
  EXPECT_FALSE(Modal::PlayPaused(world));

  notice.SetActive(true);
  EXPECT_FALSE(Modal::PlayPaused(world)) << "a popup the player may play under";
  settings.SetActive(true);
  shop.SetActive(true);
  EXPECT_TRUE(Modal::PlayPaused(world));
  settings.SetActive(false);
  EXPECT_TRUE(Modal::PlayPaused(world)) << "the shop is still open";
  // Turning the flag off while open does not unbalance the count.
  shop.GetComponent<Modal>()->pausesPlay = false;
  shop.SetActive(false);
  EXPECT_FALSE(Modal::PlayPaused(world));

  // A popup destroyed while open lets play go on.
  settings.SetActive(true);
  world.Destroy(&settings);
  world.Step(0.01f);
  EXPECT_FALSE(Modal::PlayPaused(world));
}

}  // namespace
}  // namespace engine
