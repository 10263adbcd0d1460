/*
 * Keeps click handlers in one list, each either a function or a message bound to an object, and
 * runs them when a press is allowed. Click first asks IsInteractable, which combines the button's
 * own flag, its object's state and the canvas groups above it.
 */
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && !isDestroying() &&
         CanvasGroup::InteractableAt(gameObject());
}

void Button::AddListener(std::function<void()> handler) {
  listeners_.push_back({std::move(handler), nullptr, {}});
}

void Button::AddMessage(GameObject& target, std::string message) {
  listeners_.push_back({{}, Handle<GameObject>(target), std::move(message)});
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  // Walking a copy means a handler added during this click first runs on the next one, and one
  // cleared during it still runs now.
  std::vector<Listener> listeners = listeners_;
  for (const Listener& listener : listeners) {
    if (listener.handler) {
      listener.handler();
    } else if (GameObject* target = listener.target.get()) {
      // A misspelt message name would otherwise make the button silently dead.
      if (!target->SendMessage(listener.message)) {
        world().Log("Button " + gameObject().Path() + ": nothing on " + target->Path() +
                    " handles " + listener.message);
      }
    }
  }
  // True says the click was accepted, even with an empty list or a message that nothing handled.
  return true;
}

void Button::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["interactable"] = interactable_;
  // Bound messages by name; plain functions have none to show.
  nlohmann::ordered_json onClick = nlohmann::ordered_json::array();
  for (const Listener& listener : listeners_) {
    onClick.push_back(listener.handler ? std::string("(function)") : listener.message);
  }
  fields["onClick"] = std::move(onClick);
}

}  // namespace engine
