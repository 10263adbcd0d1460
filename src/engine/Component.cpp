#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

Component::~Component() {
  // Freed with its object or alone: either way it leaves the frame loop.
  if (startPlace_ != ComponentList::kUnlisted || updatePlace_ != ComponentList::kUnlisted) {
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
  handlers_[std::move(name)] = [h = std::move(handler)](const EventArg&) { h(); };
}

void Component::OnWithArg(std::string name, std::function<void(const EventArg&)> handler) {
  handlers_[std::move(name)] = std::move(handler);
}

bool Component::HandleMessage(std::string_view name, const EventArg& arg) {
  auto it = handlers_.find(name);
  if (it == handlers_.end()) return false;
  auto handler = it->second;  // a handler may replace itself while it runs
  handler(arg);
  return true;
}

bool Component::CheckWired(std::initializer_list<Wire> wires) const {
  bool all = true;
  for (const Wire& wire : wires) {
    if (wire.present) continue;
    all = false;
    world().Log("[Error] " + TypeName() + " on " + gameObject().Path() + ": " + std::string(wire.name) +
                " is not wired");
  }
  return all;
}

}  // namespace engine
