#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/localization/StringKey.h"

namespace engine {
class World;
}

namespace tritile {

// Small helpers that keep the scene builders readable: each makes one named
// object under a parent, in canvas units.
class SceneKit {
 public:
  // Texts on the cream panels are written in a warm dark brown.
  static constexpr engine::Color kPanelInk{0.35f, 0.22f, 0.14f, 1.0f};
  // Texts on the glossy buttons are written in a deep shade of the button:
  // white is hard to read on their light bodies.
  static constexpr engine::Color kGreenButtonInk{0.09f, 0.27f, 0.05f, 1.0f};
  static engine::Color ButtonInk(const std::string& sprite);

  explicit SceneKit(engine::World& world) : world_(world) {}

  engine::GameObject& Object(const std::string& name, engine::GameObject& parent,
                             engine::Vec2 at = {}, engine::Vec2 size = {100, 100});
  engine::Image& Image(const std::string& name, engine::GameObject& parent, std::string sprite,
                       engine::Vec2 at, engine::Vec2 size, bool raycast = false);
  engine::Text& Text(const std::string& name, engine::GameObject& parent, std::string text,
                     engine::Vec2 at, engine::Vec2 size, float fontSize,
                     engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
  // A dark plate under a light label or counter that lies on the scene's
  // background: without it the text would be lost on a pale sky or the sun.
  engine::Image& Plate(const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                       engine::Vec2 size);
  // A button: an image that takes presses, a label, and the handler.
  engine::Button& Button(const std::string& name, engine::GameObject& parent, std::string sprite,
                         const std::string& label, engine::Vec2 at, engine::Vec2 size,
                         std::function<void()> onClick);
  // What an open popup does to the clocks of play (the star timer, the
  // bombs): a popup the player cannot play under stands for a pause.
  enum class WhileOpen { playGoesOn, playPauses };

  // A full-screen dimmed backdrop with a panel in the middle; both start
  // hidden. The backdrop is modal: drawn above the rest of the scene, it
  // keeps every press from what lies beneath while it is open.
  engine::GameObject& Popup(const std::string& name, engine::GameObject& canvas,
                            engine::Vec2 panelSize, WhileOpen whileOpen = WhileOpen::playGoesOn);

  // Makes `label` a fixed label that the scene's Languages translates.
  engine::Text& Localize(engine::Text& label, StringKey key);
  // The same for the label of a button that Button made with a label.
  engine::Text& Localize(engine::Button& button, StringKey key);

 private:
  engine::World& world_;
};

}  // namespace tritile
