#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/ComponentList.h"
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
//    The frame loop visits only components that have one: the base Update
//    (which overriding ones must not call) takes its component out of the
//    loop the first time it runs.
//  - OnDestroy: once, at the end of the frame in which it (or its object) was
//    destroyed, if it had awoken.
// Delayed tasks and coroutines it starts are cancelled when it is destroyed.
class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;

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
  virtual void Update(float dt) {
    (void)dt;
    hasNoUpdate_ = true;
  }
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Whether this component makes its object a modal (engine::Modal while
  // enabled); asked when the component joins or leaves its object and when
  // it is enabled or disabled, so the object keeps the answer in a flag.
  virtual bool MakesObjectModal() const { return false; }

 private:
  friend class ComponentList;
  friend class GameObject;
  friend class World;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // OnEnable was called and OnDisable not yet
  bool destroying_ = false;
  bool hasNoUpdate_ = false;  // its Update turned out to be the base one
  std::uint64_t creationOrder_ = 0;  // set when it joins the world
  std::uint32_t startPlace_ = ComponentList::kUnlisted;   // in the world's list waiting for Start
  std::uint32_t updatePlace_ = ComponentList::kUnlisted;  // in the world's list of updates
  // A handler takes the event's argument or not; kept as given, so the
  // common one (a small lambda without argument) needs no heap block, when
  // it is added nor each time it is called. A component has a handful, so
  // they sit in one small list under their interned names (HandlerNames).
  struct Handler {
    std::string_view name;
    std::function<void()> plain;
    std::function<void(const EventArg&)> withArg;
  };
  static constexpr std::size_t kTypicalHandlers = 4;  // a tile has four
  void AddHandler(Handler handler);
  std::vector<Handler> handlers_;
};

}  // namespace engine
