#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <map>

#include <nlohmann/json_fwd.hpp>

#include "engine/Coroutine.h"
#include "engine/EventArg.h"
#include "engine/Handle.h"
#include "engine/TaskId.h"

namespace engine {

class GameObject;
class World;

// A piece of behaviour attached to a GameObject.
//
// Life cycle, driven by the World:
//  - Awake: once, when the component is created on an object that is active
//    in the hierarchy (deferred to the end of a World::BuildScope, so a scene
//    builder can wire fields first), or when its object first becomes active.
//  - OnEnable / OnDisable: whenever it starts or stops being active and enabled.
//  - Start: once, before its first Update, in creation order. A component
//    created during a frame starts in the next frame.
//  - Update(dt): every frame while active and enabled, in creation order.
//  - OnDestroy: once, at the end of the frame in which it (or its object) was
//    destroyed, if it had awoken.
// Delayed tasks and coroutines it starts are cancelled when it is destroyed.
class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool isDestroying() const { return destroying_; }

  // Calls `fn` after `delaySeconds` of game time. Tasks due at the same time
  // run in the order they were scheduled.
  TaskId Invoke(std::function<void()> fn, float delaySeconds);
  void CancelInvoke(TaskId id);
  // Runs the coroutine until its first wait, then resumes it from the
  // scheduler. It dies with this component.
  void StartCoroutine(Coroutine coroutine);
  // Cancels every task and coroutine this component started.
  void StopAllCoroutines();

  // Named handlers, called by animation events and buttons through
  // GameObject::SendMessage.
  void On(std::string name, std::function<void()> handler);
  void OnWithArg(std::string name, std::function<void(const EventArg&)> handler);
  bool HandleMessage(std::string_view name, const EventArg& arg);

  // The component's name and key fields as the object dump and the driver's
  // `get` show them; field names are the ones the game's design uses.
  virtual std::string TypeName() const { return "Component"; }
  virtual void DescribeFields(nlohmann::ordered_json& fields) const { (void)fields; }

  // One reference a scene must wire, as the start-up check names it.
  struct Wire {
    std::string_view name;
    bool present;
  };
  // Logs "[Error] <Type> on <path>: <name> is not wired" for each reference
  // that is missing and answers whether all are there. Controllers check
  // their wiring in Start, so a scene that forgot one says which at once
  // instead of a button that silently does nothing later.
  bool CheckWired(std::initializer_list<Wire> wires) const;

 protected:
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update(float dt) { (void)dt; }
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // OnEnable was called and OnDisable not yet
  bool destroying_ = false;
  std::map<std::string, std::function<void(const EventArg&)>, std::less<>> handlers_;
};

}  // namespace engine
