#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {

// Something the player presses. A press that lands on the button's object or
// one of its children (its image, its icon) reaches it through PointerInput.
// Click handlers are either functions or a message name sent to a target
// object, which is how a scene wires "UndoButtonClicked" to the controller
// that handles it. They run in the order they were added.
class Button : public Component {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Interactable, enabled, on an active object and not under a canvas group
  // that turns interaction off.
  bool IsInteractable() const;

  void AddListener(std::function<void()> handler);
  // Sends `message` to `target` (GameObject::SendMessage) on each click; a
  // target that no longer exists is skipped.
  void AddMessage(GameObject& target, std::string message);
  void RemoveAllListeners() { listeners_.clear(); }

  // Runs every handler when IsInteractable(); returns whether it did. The
  // handler list is copied first, so a handler may add or clear handlers.
  bool Click();

  std::string TypeName() const override { return "Button"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 private:
  struct Listener {
    std::function<void()> handler;  // empty for a message
    Handle<GameObject> target;
    std::string message;
  };

  bool interactable_ = true;
  std::vector<Listener> listeners_;
};

}  // namespace engine
