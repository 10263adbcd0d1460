/*
 * Checks how canvas groups affect the objects below them. The fixture's tree is canvas, popup,
 * panel, icon, with hud beside popup as the branch no group touches. Alpha is multiplied along the
 * path up from an object, while the two flags hold only if every group on that path allows them.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

class CanvasGroupTest : public ::testing::Test {
 protected:
  World world{Services{}};
  GameObject& canvas = world.CreateCanvas();
  GameObject& popup = world.CreateObject("Popup", &canvas);
  GameObject& panel = world.CreateObject("Panel", &popup);
  GameObject& icon = world.CreateObject("Icon", &panel);
  GameObject& hud = world.CreateObject("Hud", &canvas);
};

TEST_F(CanvasGroupTest, AlphaMultipliesDownTheTreeIntoTheGraphic) {
  popup.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  CanvasGroup& inner = panel.AddComponent<CanvasGroup>();
  inner.SetAlpha(0.5f);
  Image& image = icon.AddComponent<Image>("ui/icon");
  image.SetAlpha(0.8f);
  Image& other = hud.AddComponent<Image>("ui/hud");

  // The image's own 0.8 times 0.5 from the panel and 0.5 from the popup gives 0.2.
  EXPECT_FLOAT_EQ(image.VisibleAlpha(), 0.2f);
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(popup), 0.5f);
  EXPECT_FLOAT_EQ(other.VisibleAlpha(), 1.0f);

  inner.SetEnabled(false);  // a disabled group has no say
  // Without the inner group, 0.8 times 0.5 is left.
  EXPECT_FLOAT_EQ(image.VisibleAlpha(), 0.4f);

  inner.SetEnabled(true);
  inner.SetAlpha(3.0f);
  // The inner group now counts as 1, so the result stays at 0.4; unclamped it would be 1.2.
  EXPECT_FLOAT_EQ(image.VisibleAlpha(), 0.4f) << "alpha is clamped to 1";
}

TEST_F(CanvasGroupTest, FlagsReachTheGroupsObjectAndEverythingBelowOnly) {
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  group.SetBlocksRaycasts(false);
  for (GameObject* below : {&panel, &icon}) {
    EXPECT_FALSE(CanvasGroup::InteractableAt(*below)) << below->name();
    EXPECT_FALSE(CanvasGroup::BlocksRaycastsAt(*below)) << below->name();
  }
  for (GameObject* outside : {&popup, &hud}) {
    EXPECT_TRUE(CanvasGroup::InteractableAt(*outside)) << outside->name();
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsAt(*outside)) << outside->name();
  }

  // An interactable group lower down cannot turn it back on.
  icon.AddComponent<CanvasGroup>();
  // The new group keeps its defaults, and the panel's refusal still reaches the icon through it.
  EXPECT_FALSE(CanvasGroup::InteractableAt(icon));
  EXPECT_FALSE(CanvasGroup::BlocksRaycastsAt(icon));
}

}  // namespace
}  // namespace engine
