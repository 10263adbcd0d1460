#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class World;
}

namespace tritile {

// Small helpers that keep the scene builders readable: each makes one named
// object under a parent, in canvas units.
class SceneKit {
 public:
  explicit SceneKit(engine::World& world) : world_(world) {}

  engine::GameObject& Object(const std::string& name, engine::GameObject& parent,
                             engine::Vec2 at = {}, engine::Vec2 size = {100, 100});
  engine::Image& Image(const std::string& name, engine::GameObject& parent, std::string sprite,
                       engine::Vec2 at, engine::Vec2 size, bool raycast = false);
  engine::Text& Text(const std::string& name, engine::GameObject& parent, std::string text,
                     engine::Vec2 at, engine::Vec2 size, float fontSize,
                     engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
  // A button: an image that takes presses, a label, and the handler.
  engine::Button& Button(const std::string& name, engine::GameObject& parent, std::string sprite,
                         const std::string& label, engine::Vec2 at, engine::Vec2 size,
                         std::function<void()> onClick);
  // A full-screen dimmed backdrop that keeps presses from the board below,
  // with a panel in the middle; both start hidden.
  engine::GameObject& Popup(const std::string& name, engine::GameObject& canvas,
                            engine::Vec2 panelSize);

 private:
  engine::World& world_;
};

}  // namespace tritile
