/*
 * Makes the objects from which scene builders put together their screens. Each visual helper goes
 * through Object for the name, parent, place and size, then adds its component; Button and Popup
 * are composed from Image and Text in turn. The helpers return references to what was made, so
 * that callers can go on setting it up. Child names such as "Label" and "Panel" are relied on by
 * later lookups and must stay as they are.
 */
#include "scenes/SceneKit.h"

#include "engine/World.h"
#include "engine/ui/Modal.h"
#include "presentation/localization/Localized.h"

namespace tritile {

engine::GameObject& SceneKit::Object(const std::string& name, engine::GameObject& parent,
                                     engine::Vec2 at, engine::Vec2 size) {
  engine::GameObject& o = world_.CreateObject(name, &parent);
  o.SetLocalPosition(at);
  o.SetSize(size);
  return o;
}

engine::Image& SceneKit::Image(const std::string& name, engine::GameObject& parent,
                               std::string sprite, engine::Vec2 at, engine::Vec2 size,
                               bool raycast) {
  auto& image = Object(name, parent, at, size).AddComponent<engine::Image>(std::move(sprite));
  image.SetRaycastTarget(raycast);
  return image;
}

engine::Text& SceneKit::Text(const std::string& name, engine::GameObject& parent,
                             std::string text, engine::Vec2 at, engine::Vec2 size,
                             float fontSize, engine::TextAlignment alignment) {
  auto& label = Object(name, parent, at, size).AddComponent<engine::Text>(std::move(text));
  label.SetFontSize(fontSize);
  label.SetAlignment(alignment);
  return label;
}

// Matches the whole sprite name; one not listed, such as "ui/starEmpty", gets white. A new button
// sprite with a light body needs its own line here.
engine::Color SceneKit::ButtonInk(const std::string& sprite) {
  if (sprite == "ui/buttonGreen") return kGreenButtonInk;
  if (sprite == "ui/buttonRound") return {0.05f, 0.17f, 0.33f, 1.0f};
  if (sprite == "ui/buttonSmall") return {0.13f, 0.07f, 0.28f, 1.0f};
  if (sprite == "ui/button") return {0.30f, 0.15f, 0.03f, 1.0f};
  return engine::Color::White();
}

engine::Image& SceneKit::Plate(const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                               engine::Vec2 size) {
  return Image(name, parent, "ui/plate", at, size);
}

engine::Button& SceneKit::Button(const std::string& name, engine::GameObject& parent,
                                 std::string sprite, const std::string& label, engine::Vec2 at,
                                 engine::Vec2 size, std::function<void()> onClick) {
  engine::Image& image = Image(name, parent, std::move(sprite), at, size, true);
  engine::GameObject& object = image.gameObject();
  // The ink is looked up from the image because `sprite` has been moved from by now. The font
  // follows the height: a button 110 high gets 44. An empty label makes no child at all.
  if (!label.empty()) Text("Label", object, label, {0, 0}, size, size.y * 0.4f).SetColor(ButtonInk(image.sprite()));
  auto& button = object.AddComponent<engine::Button>();
  // An empty std::function throws when called, so it is not added as a listener.
  if (onClick) button.AddListener(std::move(onClick));
  return button;
}

// The returned object is the backdrop: switching it on or off shows or hides the whole popup,
// panel included. Contents belong in its "Panel" child.
engine::GameObject& SceneKit::Popup(const std::string& name, engine::GameObject& canvas,
                                    engine::Vec2 panelSize, WhileOpen whileOpen) {
  engine::Image& backdrop =
      Image(name, canvas, "ui/backdrop", {0, 0}, {engine::World::kCanvasWidth, engine::World::kCanvasHeight}, true);
  backdrop.SetColor({0, 0, 0, 0.6f});
  backdrop.gameObject().AddComponent<engine::Modal>().pausesPlay = whileOpen == WhileOpen::playPauses;
  Image("Panel", backdrop.gameObject(), "ui/panel", {0, 0}, panelSize, true);
  backdrop.gameObject().SetActive(false);
  return backdrop.gameObject();
}

// Returns the label it was given, so that a colour can be set in the same statement.
engine::Text& SceneKit::Localize(engine::Text& label, StringKey key) {
  label.gameObject().AddComponent<Localized>(key);
  return label;
}

// The button must have been made with a label that is not empty, since otherwise it has no "Label"
// child to find here.
engine::Text& SceneKit::Localize(engine::Button& button, StringKey key) {
  return Localize(*button.gameObject().FindChild("Label")->GetComponent<engine::Text>(), key);
}

}  // namespace tritile
