#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/FloatBits.h"
#include "engine/EventArg.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class World;

// A node of the scene tree: name, tag, object layer, active flag, a place
// among its siblings, a local transform and its components.
//
// Positions: the canvas is 1080 x 1920 canvas units with the origin at its
// centre and y up. Children of the canvas use canvas units; world positions
// are in world units, 1 world unit = 192 canvas units (the canvas object is
// scaled by 1/192). An object's `size` is its rectangle in local units,
// centred on its position; images, raycasts and trigger boxes use it.
//
// Objects are created and destroyed only through the World. A parent owns
// its children; destroying an object destroys its whole subtree at the end
// of the frame.
class GameObject final : public Tracked {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Active state. Deactivating an object disables every component below it
  // (OnDisable), reactivating enables them again (OnEnable, and Awake for
  // components that never woke).
  bool activeSelf() const { return activeSelf_; }
  // Kept up to date when this object or an ancestor is (de)activated or the
  // object moves to another parent.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool isDestroying() const { return destroying_; }
  bool isPersistent() const;

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  // The direct child of that name (the first one), or nullptr.
  GameObject* FindChild(std::string_view name) const;
  // Follows a path of names joined by '/', "#k" after a name picking the
  // k-th child of that name (0-based): "Board/Layer#2/Tile".
  GameObject* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the valid range
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Moves the object under `newParent` (nullptr: a root). With
  // keepWorldPosition the world position, rotation and scale stay; without
  // it the local values stay. Refused (returns false) when newParent is the
  // object itself or one of its descendants.
  bool SetParent(GameObject* newParent, bool keepWorldPosition = true);
  bool IsChildOf(const GameObject* ancestor) const;
  // The sibling a path step names: "Name", or "Name#k" for the k-th
  // (0-based) of that name; nullptr when there is none.
  static GameObject* FindAmong(const std::vector<std::unique_ptr<GameObject>>& siblings,
                               std::string_view step);
  // The chain of names from the root, joined by '/'.
  std::string Path() const;

  // Whether an enabled engine::Modal is among the components, which lifts
  // the object and its subtree above the rest.
  bool isModal() const { return modal_; }

  // Transform.
  Vec2 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 p) { AssignLocal(localPosition_, p); }
  Vec2 localScale() const { return localScale_; }
  void SetLocalScale(Vec2 s) { AssignLocal(localScale_, s); }
  void SetLocalScale(float s) { AssignLocal(localScale_, Vec2{s, s}); }
  float localRotation() const { return localRotation_; }  // degrees, counter-clockwise
  void SetLocalRotation(float degrees) { AssignLocal(localRotation_, degrees); }
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) {
    if (SameBits(size_, size)) return;
    size_ = size;
    TransformChanged();
  }
  // Moves on whenever the object's world transform or size may have changed:
  // its own position, rotation, scale or size, an ancestor's transform, or
  // its parent. Whoever keeps something computed from them (trigger boxes)
  // compares versions instead of recomputing.
  std::uint64_t transformVersion() const { return transformVersion_; }
  // Both kept from one call to the next until a transform they follow changes.
  Affine2 LocalMatrix() const;
  Affine2 WorldMatrix() const;
  Vec2 position() const;  // world position
  void SetPosition(Vec2 worldPosition);
  Vec2 lossyScale() const { return WorldMatrix().Scale(); }
  // The object's rectangle in world units (ignores rotation).
  Rect WorldRect() const;
  Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy()) {
      if (auto* t = GetComponent<T>()) return t;
    }
    for (auto& child : children_) {
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) out.push_back(t);
    }
    for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Moves on whenever a component joins or leaves, for whoever keeps a
  // sorted view of them (the trigger pass's listeners).
  std::uint32_t componentsVersion() const { return componentsVersion_; }

  // Calls the named handler on every component of this object that has one.
  // Returns whether any did.
  bool SendMessage(std::string_view name, const EventArg& arg = {});

 private:
  friend class World;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<GameObject>>& Siblings() const;
  void RefreshActiveInHierarchy();
  void PropagateActivation(bool becameActive);
  // After `changed` joined or was enabled or disabled.
  void RefreshModal(const Component& changed);
  // After a component left.
  void RecountModal();
  template <class T>
  void AssignLocal(T& field, const T& value) {
    // Equal bits keep the version: animations write unchanged values every frame.
    if (SameBits(field, value)) return;
    field = value;
    localMatrixValid_ = false;
    TransformChanged();
  }
  static bool SameBits(float a, float b) { return FloatBits(a) == FloatBits(b); }
  static bool SameBits(Vec2 a, Vec2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }
  void TransformChanged() {
    ++transformVersion_;
    if (!children_.empty()) ChildrenTransformChanged();
  }
  void ChildrenTransformChanged();
  std::unique_ptr<GameObject> DetachChild(GameObject* child);
  void AdoptChild(std::unique_ptr<GameObject> child);
  static constexpr std::size_t kTypicalComponents = 4;
  static constexpr std::size_t kTypicalChildren = 4;

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool modal_ = false;
  bool destroying_ = false;
  bool persistent_ = false;  // marked on a root: survives scene loads
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec2 localPosition_;
  Vec2 localScale_{1.0f, 1.0f};
  float localRotation_ = 0.0f;
  Vec2 size_{100.0f, 100.0f};
  std::uint64_t transformVersion_ = 0;
  std::uint32_t componentsVersion_ = 0;
  mutable Affine2 localMatrix_;
  mutable Affine2 worldMatrix_;
  mutable bool localMatrixValid_ = false;
  mutable std::uint64_t worldMatrixVersion_ = UINT64_MAX;  // the transformVersion it was computed at
  // The world rectangle, asked of every object under the pointer at each
  // press, kept like the world matrix until the version moves on.
  mutable Rect worldRect_;
  mutable std::uint64_t worldRectVersion_ = UINT64_MAX;
};

}  // namespace engine
