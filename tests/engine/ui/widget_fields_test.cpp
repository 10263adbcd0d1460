/*
 * Builds an object with an Image and a Button plus a child with a Text, gives them settings that
 * differ from one another, and reads each component back as JSON through ObjectDump. The checks
 * compare exact names and values, so a change in either spelling or number format shows up.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ObjectDump.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The driver and bug reports read widgets by these names; renaming one breaks
// their scripts, so they are pinned here.
TEST(WidgetFieldsTest, DumpShowsTheKeyFieldsUnderStableNames) {
  World world{Services{}};
  GameObject& controller = world.CreateObject("Game");
  GameObject& undo = world.CreateObject("Undo");
  Image& image = undo.AddComponent<Image>("ui/undo");
  // The colour becomes hex by byte: 1.0 is FF, 0.5 * 255 = 127.5 rounds to 80, and 0 is 00. Alpha
  // stays out of the hex text and has its own field.
  image.SetColor({1.0f, 0.5f, 0.0f, 0.25f});
  image.SetFillAmount(0.75f);
  Button& button = undo.AddComponent<Button>();
  button.SetInteractable(false);
  button.AddMessage(controller, "UndoButtonClicked");
  Text& label = world.CreateObject("Label", &undo).AddComponent<Text>("Undo");
  label.SetFontSize(48.0f);

  auto imageFields = ObjectDump::ComponentFields(undo, "Image");
  EXPECT_EQ(imageFields["sprite"], "ui/undo");
  EXPECT_EQ(imageFields["color"], "#FF8000");
  EXPECT_EQ(imageFields["alpha"], 0.25);
  EXPECT_EQ(imageFields["fillAmount"], 0.75);

  auto buttonFields = ObjectDump::ComponentFields(undo, "Button");
  EXPECT_EQ(buttonFields["interactable"], false);
  // The dump lists only the message name, not the object it goes to.
  EXPECT_EQ(buttonFields["onClick"], nlohmann::ordered_json::array({"UndoButtonClicked"}));

  auto textFields = ObjectDump::ComponentFields(*undo.FindChild("Label"), "Text");
  EXPECT_EQ(textFields["text"], "Undo");
  EXPECT_EQ(textFields["fontSize"], 48.0);
  EXPECT_EQ(textFields["fontRole"], "default");
}

}  // namespace
}  // namespace engine
