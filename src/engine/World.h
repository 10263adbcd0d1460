#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentList.h"
#include "engine/FrameSystem.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Prefab.h"
#include "engine/SceneRegistry.h"
#include "engine/Scheduler.h"
#include "engine/Services.h"

namespace engine {

// The scene tree, the frame loop and everything that lives for one run.
// See FrameSystem.h for the order of a frame.
class World {
 public:
  static constexpr float kCanvasWidth = 1080.0f;
  static constexpr float kCanvasHeight = 1920.0f;
  static constexpr float kCanvasUnitsPerWorldUnit = 192.0f;

  explicit World(Services services);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  Services& services() { return services_; }
  const Services& services() const { return services_; }
  SceneRegistry& scenes() { return scenes_; }
  Scheduler& scheduler() { return scheduler_; }

  // Objects.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A root scaled so that its children are placed in canvas units.
  GameObject& CreateCanvas(std::string name = "Canvas");
  GameObject& Instantiate(const Prefab& prefab, GameObject* parent);
  // Destruction happens at the end of the frame; until then the object is
  // still there but flagged, skipped by updates, input and triggers.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Makes a root survive scene loads (an object with a parent becomes a root
  // first, keeping its world position).
  void DontDestroyOnLoad(GameObject& object);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // Follows a path from the roots ("Canvas/Board/Tile#3").
  GameObject* Find(std::string_view path) const;
  // Every object (depth first, in draw order) whose name or tag is `nameOrTag`.
  std::vector<GameObject*> FindAll(std::string_view nameOrTag) const;
  // Visits every object in draw order (depth first, parents before children,
  // siblings in order); `activeOnly` skips inactive subtrees. A modal's
  // subtree (engine::Modal) is left out where it stands and drawn after
  // everything else, modals in the order they were met, so a popup covers
  // the scene whatever the order its builder made things in.
  template <class Fn>
  void ForEachInDrawOrder(Fn&& fn, bool activeOnly = true) const {
    std::vector<GameObject*> modals;
    for (auto& root : roots_) Visit(*root, fn, activeOnly, modals);
    // Index loop: a modal may hold modals of its own, which go after it.
    for (std::size_t i = 0; i < modals.size(); ++i) VisitModal(*modals[i], fn, activeOnly, modals);
  }

  // Components created inside a build scope wake when the outermost scope
  // ends, in creation order.
  class BuildScope {
   public:
    explicit BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }
    ~BuildScope() {
      if (--world_.buildDepth_ == 0) world_.FlushAwake();
    }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };

  // One frame of dt game seconds.
  void Step(float dt);
  double time() const { return scheduler_.now(); }
  float deltaTime() const { return deltaTime_; }
  std::uint64_t frameCount() const { return frameCount_; }

  // Frame systems, one instance per type, created on first use.
  template <class T>
  T& System(FramePhase phase) {
    auto& slot = systems_[std::type_index(typeid(T))];
    if (!slot.system) {
      slot.system = std::make_unique<T>();
      slot.phase = phase;
      systemOrder_.push_back(&slot);
    }
    return static_cast<T&>(*slot.system);
  }
  template <class T>
  T* FindSystem() const {
    auto it = systems_.find(std::type_index(typeid(T)));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.system.get());
  }

  // Scenes: the load happens at the end of the frame. False for an unknown name.
  bool LoadScene(std::string_view name);
  const std::string& activeSceneName() const { return activeScene_; }
  bool sceneLoadPending() const { return !pendingScene_.empty(); }

  // Game-wide objects by type (the game's constants, flags, session state).
  template <class T, class... Args>
  T& Emplace(Args&&... args) {
    auto value = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *value;
    context_[std::type_index(typeid(T))] = std::move(value);
    return ref;
  }
  template <class T>
  T* Get() const {
    auto it = context_.find(std::type_index(typeid(T)));
    return it == context_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Shared instances: the first component of a type to claim it keeps it
  // until destroyed; a later claim is refused.
  template <class T>
  T* Shared() const {
    auto it = shared_.find(std::type_index(typeid(T)));
    return it == shared_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  bool ClaimShared(T* instance) {
    auto& slot = shared_[std::type_index(typeid(T))];
    if (slot && slot.get() != instance) return false;
    slot = Handle<Component>(instance);
    return true;
  }

  // Writes to the debug log, if there is one.
  void Log(std::string_view line) const;
  // Why saving fails, from the end of the frame whose commit failed until a
  // commit succeeds again (also in the debug log, once).
  const std::optional<std::string>& saveFailure() const { return saveFailure_; }

 private:
  void CommitStore();
  friend class GameObject;
  friend class Component;

  struct SystemSlot {
    std::unique_ptr<FrameSystem> system;
    FramePhase phase = FramePhase::Input;
  };

  template <class Fn>
  static void Visit(GameObject& o, Fn& fn, bool activeOnly, std::vector<GameObject*>& modals) {
    if (activeOnly && !o.activeSelf()) return;
    if (o.isModal()) {
      modals.push_back(&o);
      return;
    }
    fn(o);
    for (int i = 0; i < o.childCount(); ++i) Visit(*o.GetChild(i), fn, activeOnly, modals);
  }
  template <class Fn>
  static void VisitModal(GameObject& modal, Fn& fn, bool activeOnly, std::vector<GameObject*>& modals) {
    fn(modal);
    for (int i = 0; i < modal.childCount(); ++i) Visit(*modal.GetChild(i), fn, activeOnly, modals);
  }

  void RegisterComponent(Component& component);
  std::unique_ptr<GameObject> DetachRoot(GameObject* root);
  bool building() const { return buildDepth_ > 0; }
  void QueueAwake(Component& component) { pendingAwake_.emplace_back(&component); }
  void FlushAwake();
  void WakeAndEnable(Component& component);
  void RunSystems(FramePhase phase, float dt);
  // Something woke, was enabled or became active: a waiting component may
  // start in the next start pass.
  void WakeStartPass() { startDue_ = true; }
  void Forget(Component& component);
  void StartWaiting();
  void StartAndUpdate(float dt);
  void ProcessDestroys();
  static void MarkSubtree(GameObject& object);
  void CallOnDestroy(GameObject& object);
  void CallOnDestroy(Component& component);
  void Delete(GameObject& object);
  void LoadPendingScene();

  Services services_;
  SceneRegistry scenes_;
  Scheduler scheduler_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  // Every component that has not started yet, and every started one that
  // may have an Update, in creation order.
  ComponentList waitingForStart_{&Component::startPlace_};
  ComponentList updating_{&Component::updatePlace_};
  std::uint64_t componentsCreated_ = 0;
  bool startDue_ = false;
  std::vector<Handle<Component>> pendingAwake_;
  std::vector<Handle<GameObject>> pendingDestroyObjects_;
  std::vector<Handle<Component>> pendingDestroyComponents_;
  std::unordered_map<std::type_index, SystemSlot> systems_;
  std::vector<SystemSlot*> systemOrder_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> context_;
  std::unordered_map<std::type_index, Handle<Component>> shared_;
  std::string activeScene_;
  std::string pendingScene_;
  int buildDepth_ = 0;
  float deltaTime_ = 0.0f;
  std::uint64_t frameCount_ = 0;
  std::optional<std::string> saveFailure_;
};

}  // namespace engine
