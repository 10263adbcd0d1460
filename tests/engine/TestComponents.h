#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine::testing {

// Writes every life-cycle call it receives into a shared journal, as
// "<label>.<Call>", so tests can check order across components.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string label)
      : journal_(journal), label_(std::move(label)) {}

  std::function<void()> onAwake, onStart, onUpdate, onDestroy;

 protected:
  void Awake() override { Note("Awake", onAwake); }
  void Start() override { Note("Start", onStart); }
  void Update(float) override { Note("Update", onUpdate); }
  void OnEnable() override { Note("OnEnable", {}); }
  void OnDisable() override { Note("OnDisable", {}); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }

 private:
  void Note(const char* call, const std::function<void()>& hook) {
    journal_.push_back(label_ + "." + call);
    if (hook) hook();
  }
  std::vector<std::string>& journal_;
  std::string label_;
};

}  // namespace engine::testing
