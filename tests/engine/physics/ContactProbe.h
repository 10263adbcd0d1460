#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxTrigger2D.h"
#include "engine/physics/TriggerListener.h"

namespace engine::testing {

// Writes every contact its object hears into a shared journal as
// "<object>.Enter.<other object>" / "<object>.Exit.<other object>", then runs
// the optional hook, so tests can also act from inside a handler.
class ContactProbe : public Component, public TriggerListener {
 public:
  explicit ContactProbe(std::vector<std::string>& journal) : journal_(journal) {}

  std::function<void(BoxTrigger2D&)> onEnter, onExit;

  void OnTriggerEnter2D(BoxTrigger2D& other) override { Note("Enter", other, onEnter); }
  void OnTriggerExit2D(BoxTrigger2D& other) override { Note("Exit", other, onExit); }

 private:
  void Note(const char* what, BoxTrigger2D& other, const std::function<void(BoxTrigger2D&)>& hook) {
    journal_.push_back(gameObject().name() + "." + what + "." + other.gameObject().name());
    if (hook) hook(other);
  }
  std::vector<std::string>& journal_;
};

}  // namespace engine::testing
