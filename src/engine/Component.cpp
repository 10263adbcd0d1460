/*
 * Ties a component to its object and world. Switching it on or off becomes paired OnEnable and
 * OnDisable calls, tasks and coroutines go to the world's scheduler with this component as owner,
 * and named handlers sit in a list that HandleMessage searches. The world is reached through the
 * object, so scheduling and the wiring check need a component that is already attached.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/HandlerNames.h"
#include "engine/World.h"

namespace engine {

Component::~Component() {
  // Freed with its object or alone: either way it leaves the frame loop.
  if (startPlace_ != ComponentList::kUnlisted || updatePlace_ != ComponentList::kUnlisted) {
    // The lists hold plain pointers, so a component still listed in one must leave before its
    // memory goes.
    world().Forget(*this);
  }
}

World& Component::world() const { return gameObject_->world(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (gameObject_) {
    gameObject_->RefreshModal(*this);
    if (enabled) world().WakeStartPass();
  }
  if (!awoken_ || !gameObject_->activeInHierarchy()) return;
  if (enabled && !enabledNotified_) {
    // Set before the call, so an OnEnable that disables its own component still gets the matching
    // OnDisable.
    enabledNotified_ = true;
    OnEnable();
  } else if (!enabled && enabledNotified_) {
    enabledNotified_ = false;
    OnDisable();
  }
}


bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

TaskId Component::Invoke(std::function<void()> fn, float delaySeconds) {
  return world().scheduler().Schedule(std::move(fn), delaySeconds, this);
}

void Component::CancelInvoke(TaskId id) { world().scheduler().Cancel(id); }

void Component::StartCoroutine(Coroutine coroutine) {
  world().scheduler().StartCoroutine(std::move(coroutine), this);
}

void Component::StopAllCoroutines() { world().scheduler().CancelAllOwnedBy(this); }

void Component::On(std::string name, std::function<void()> handler) {
  // The handler stores only a view of its name; a view into the parameter would dangle after the
  // return, hence the interned one.
  AddHandler({HandlerNames::Intern(name), std::move(handler), {}});
}

void Component::OnWithArg(std::string name, std::function<void(const EventArg&)> handler) {
  AddHandler({HandlerNames::Intern(name), {}, std::move(handler)});
}

void Component::AddHandler(Handler handler) {
  // A name given again replaces its handler.
  for (Handler& h : handlers_) {
    if (h.name == handler.name) {
      h = std::move(handler);
      return;
    }
  }
  if (handlers_.empty()) handlers_.reserve(kTypicalHandlers);
  handlers_.push_back(std::move(handler));
}

bool Component::HandleMessage(std::string_view name, const EventArg& arg) {
  for (const Handler& h : handlers_) {
    if (h.name != name) continue;
    const Handler handler = h;  // a handler may replace itself, or add others, while it runs
    if (handler.plain) {
      handler.plain();
    } else if (handler.withArg) {
      handler.withArg(arg);
    }
    // True means the name was found, even if its function is empty. AddHandler keeps names unique,
    // so the first match is the only one.
    return true;
  }
  return false;
}

bool Component::CheckWired(std::initializer_list<Wire> wires) const {
  bool all = true;
  for (const Wire& wire : wires) {
    if (wire.present) continue;
    // The loop goes on after a miss, so one check logs them all: two missing references give two
    // lines and one false.
    all = false;
    world().Log("[Error] " + TypeName() + " on " + gameObject().Path() + ": " + std::string(wire.name) +
                " is not wired");
  }
  return all;
}

}  // namespace engine
