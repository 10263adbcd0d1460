/*
 * Owns the object tree and drives each frame through Step: systems, starts and updates, delayed
 * tasks, more systems, then destruction, scene change and saving. New components enter the waiting
 * list, wake at once or when the outermost build scope ends, and move to the updating list when
 * they start. Destroy only flags and queues; memory is released near the end of Step, so pointers
 * to objects and components stay usable while handlers run. Callbacks may create or destroy more
 * at nearly any point, which is why most loops here go by index or work on a list moved aside.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/services/DebugLog.h"
#include "engine/services/KeyValueStore.h"

namespace engine {

World::World(Services services) : services_(services) {
  scheduler_.SetErrorSink([this](const std::string& message) { Log("[Error] " + message); });
}

World::~World() {
  // Everything is flagged first, so no handler mistakes a leaving object for
  // a living one; components see OnDestroy before anything is freed.
  for (auto& root : roots_) MarkSubtree(*root);
  for (auto& root : roots_) CallOnDestroy(*root);
  // Freed here and not by member destruction, which would tear down the component lists, declared
  // after roots_, before the components that Forget takes out of them.
  roots_.clear();
}

void World::Log(std::string_view line) const {
  if (services_.log) services_.log->WriteLine(line);
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  if (parent) {
    ref.parent_ = parent;
    ref.activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  return ref;
}

GameObject& World::CreateCanvas(std::string name) {
  GameObject& canvas = CreateObject(std::move(name));
  // With 192 units to one world unit, the 1080 by 1920 canvas covers 5.625 by 10 world units.
  canvas.SetLocalScale(1.0f / kCanvasUnitsPerWorldUnit);
  canvas.SetSize({kCanvasWidth, kCanvasHeight});
  return canvas;
}

GameObject& World::Instantiate(const Prefab& prefab, GameObject* parent) {
  // The scope closes before the caller gets the reference, so the copy has already woken by then,
  // unless an outer build scope is still open.
  BuildScope scope(*this);
  return prefab.build(*this, parent);
}

std::unique_ptr<GameObject> World::DetachRoot(GameObject* root) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it) {
    if (it->get() == root) {
      auto owned = std::move(*it);
      roots_.erase(it);
      return owned;
    }
  }
  return nullptr;
}

void World::MarkSubtree(GameObject& o) {
  o.destroying_ = true;
  for (auto& c : o.components_) c->destroying_ = true;
  for (auto& child : o.children_) MarkSubtree(*child);
}

void World::Destroy(GameObject* object) {
  if (!object || object->destroying_) return;
  MarkSubtree(*object);
  pendingDestroyObjects_.emplace_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroying_) return;
  component->destroying_ = true;
  pendingDestroyComponents_.emplace_back(component);
}

void World::DontDestroyOnLoad(GameObject& object) {
  if (object.parent()) object.SetParent(nullptr, true);
  object.persistent_ = true;
}

GameObject* World::Find(std::string_view path) const {
  auto slash = path.find('/');
  // For "Canvas/Board/Tile#3" the root is "Canvas" and the rest, "Board/Tile#3", is searched below
  // it. Without a slash the whole path names a root.
  GameObject* root = GameObject::FindAmong(roots_, path.substr(0, slash));
  if (!root || slash == std::string_view::npos) return root;
  return root->Find(path.substr(slash + 1));
}

std::vector<GameObject*> World::FindAll(std::string_view nameOrTag) const {
  std::vector<GameObject*> found;
  ForEachInDrawOrder(
      [&](GameObject& o) {
        if (o.name() == nameOrTag || o.tag() == nameOrTag) found.push_back(&o);
      },
      false);
  return found;
}

void World::RegisterComponent(Component& component) {
  component.creationOrder_ = ++componentsCreated_;
  waitingForStart_.PushBack(component);
  if (!component.gameObject().activeInHierarchy()) return;  // wakes on activation
  if (building()) {
    QueueAwake(component);
  } else {
    WakeAndEnable(component);
  }
}

void World::WakeAndEnable(Component& c) {
  if (c.destroying_) return;
  if (!c.awoken_) {
    if (building()) {
      QueueAwake(c);
      return;
    }
    // Set before the call, so that waking the component again from inside its own Awake cannot run
    // Awake twice.
    c.awoken_ = true;
    startDue_ = true;
    c.Awake();
  }
  // Tested after Awake, which may have disabled the component or its object. enabledNotified_
  // pairs each OnEnable with one OnDisable.
  if (c.enabled_ && !c.enabledNotified_ && c.gameObject().activeInHierarchy()) {
    c.enabledNotified_ = true;
    c.OnEnable();
  }
}

void World::FlushAwake() {
  // Awake may create further components; they join the queue behind.
  for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
    Component* c = pendingAwake_[i].get();
    if (c && !c->awoken_ && c->gameObject().activeInHierarchy()) WakeAndEnable(*c);
  }
  pendingAwake_.clear();
}

void World::RunSystems(FramePhase phase, float dt) {
  // Systems run in creation order. One may create another while running, which grows systemOrder_;
  // the slot pointers stay valid because unordered_map does not move its elements.
  for (std::size_t i = 0; i < systemOrder_.size(); ++i) {
    if (systemOrder_[i]->phase == phase) systemOrder_[i]->system->Run(*this, dt);
  }
}

void World::Forget(Component& component) {
  waitingForStart_.Remove(component);
  updating_.Remove(component);
}

void World::StartWaiting() {
  // Only components that existed when the pass began take part; whatever
  // Start creates or wakes waits for the next frame's pass.
  const std::size_t count = waitingForStart_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = waitingForStart_[i];
    if (!c) continue;
    if (c->destroying_) {
      waitingForStart_.Remove(*c);
      continue;
    }
    // Stays in the list for a later pass; waking it sets startDue_ again.
    if (!c->awoken_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
    waitingForStart_.Remove(*c);
    // Inserted before StartAndUpdate reads the size of updating_, so a component gets its first
    // Update in the frame it starts.
    updating_.Insert(*c);
    c->started_ = true;
    c->Start();
  }
  waitingForStart_.Compact();
}

void World::StartAndUpdate(float dt) {
  // Cleared first: a Start may wake components for the next frame.
  if (std::exchange(startDue_, false)) StartWaiting();
  // Only components that existed when the frame began update: those created
  // since have not started.
  const std::size_t count = updating_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updating_[i];
    if (!c || c->destroying_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
    c->Update(dt);
    if (c->hasNoUpdate_) updating_.Remove(*c);
  }
  updating_.Compact();
}

// time() moves on only in RunDue. In a first frame of 0.5 s, Update still reads time() as 0, while
// the Animation systems read 0.5. The commit comes last so that values stored by OnDestroy or by
// the new scene's Awake are saved in the same frame.
void World::Step(float dt) {
  deltaTime_ = dt;
  ++frameCount_;
  RunSystems(FramePhase::Services, dt);
  RunSystems(FramePhase::Input, dt);
  StartAndUpdate(dt);
  scheduler_.RunDue(dt);
  RunSystems(FramePhase::Animation, dt);
  RunSystems(FramePhase::Triggers, dt);
  ProcessDestroys();
  LoadPendingScene();
  CommitStore();
}

void World::CommitStore() {
  if (!services_.store) return;
  services_.store->Commit();
  std::optional<std::string> failure = services_.store->CommitFailure();
  // Told once when saving stops and once when it works again, not every frame.
  if (failure && !saveFailure_) {
    Log("[Save] progress could not be saved (" + *failure +
        "); it is kept and saved again at the next frame");
  } else if (!failure && saveFailure_) {
    Log("[Save] progress is saved again");
  }
  // If commits fail in frames 10 to 12 and work in 13, the log gets one line at 10 and one at 13,
  // while the stored reason follows each commit.
  saveFailure_ = std::move(failure);
}

void World::CallOnDestroy(Component& c) {
  // A component that never woke gets neither call, and OnDisable comes only after an OnEnable.
  if (c.enabledNotified_) {
    c.enabledNotified_ = false;
    c.OnDisable();
  }
  if (c.awoken_) {
    c.awoken_ = false;  // never twice
    c.OnDestroy();
  }
}

void World::CallOnDestroy(GameObject& object) {
  // Flagged again because a handler may have added children or components after MarkSubtree ran;
  // the loops below reach those too.
  object.destroying_ = true;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    object.components_[i]->destroying_ = true;
    CallOnDestroy(*object.components_[i]);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) CallOnDestroy(*object.children_[i]);
}

void World::Delete(GameObject& object) {
  if (object.parent_) {
    object.parent_->DetachChild(&object);  // the returned owner frees it
  } else {
    DetachRoot(&object);
  }
}

void World::ProcessDestroys() {
  // OnDestroy may destroy more; keep going until nothing is pending.
  while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
    auto components = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (auto& handle : components) {
      if (Component* c = handle.get()) CallOnDestroy(*c);
    }
    for (auto& handle : components) {
      if (Component* c = handle.get()) {
        // Taken first, as the erase below frees c.
        GameObject& object = *c->gameObject_;
        std::erase_if(object.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        ++object.componentsVersion_;
        object.RecountModal();
      }
    }

    // Moved aside only now, so objects destroyed by the component handlers above go in this round;
    // those destroyed by the handlers below wait for the next one.
    auto objects = std::move(pendingDestroyObjects_);
    pendingDestroyObjects_.clear();
    for (auto& handle : objects) {
      if (GameObject* o = handle.get()) CallOnDestroy(*o);
    }
    // Everything of this round saw OnDestroy before anything is freed. An
    // object may already be gone with an ancestor destroyed in the same round.
    for (auto& handle : objects) {
      if (GameObject* o = handle.get()) Delete(*o);
    }
  }
}

bool World::LoadScene(std::string_view name) {
  if (!scenes_.Find(name)) {
    Log("[Error] Unknown scene: " + std::string(name));
    return false;
  }
  // A second request in the same frame replaces the first; an unknown name leaves an earlier
  // request standing.
  pendingScene_ = std::string(name);
  return true;
}

void World::LoadPendingScene() {
  if (pendingScene_.empty()) return;
  // Emptied before any handler runs, so a LoadScene from OnDestroy or from the new scene is kept
  // and carried out at the end of the next frame.
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();

  // Collected first because Delete erases from roots_. The separate passes let each OnDestroy
  // still reach the other leaving objects.
  std::vector<GameObject*> leaving;
  for (auto& root : roots_) {
    if (!root->persistent_) leaving.push_back(root.get());
  }
  for (GameObject* o : leaving) MarkSubtree(*o);
  for (GameObject* o : leaving) CallOnDestroy(*o);
  for (GameObject* o : leaving) Delete(*o);
  ProcessDestroys();  // whatever OnDestroy asked for

  // Set before the builder runs, so the new components' Awake already sees the new scene's name.
  activeScene_ = name;
  if (const auto* builder = scenes_.Find(name)) {
    BuildScope scope(*this);
    (*builder)(*this);
  }
}

}  // namespace engine
