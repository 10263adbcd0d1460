/*
 * Keeps the scene tree consistent while objects move, switch on or off and gain components.
 * Ownership runs downward through children_ or the world's roots_, and parent_ is a plain back
 * pointer, so a move hands over the unique_ptr before it refreshes what depends on the parent.
 * Activation takes two passes: the cached flags of the subtree are settled first, then components
 * are notified. A transform change only raises version numbers down the tree; matrices and
 * rectangles are rebuilt when next read.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <charconv>

#include "engine/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
  // Reads the parent's cached flag, so a parent has to store its own new value before its children
  // are refreshed.
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Unchanged here means unchanged for the whole subtree.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  if (active) world_->WakeStartPass();
  for (auto& child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::RefreshModal(const Component& changed) {
  // One modal component is enough to set the flag. One that is not modal proves nothing about the
  // others, hence the recount.
  if (changed.MakesObjectModal()) {
    modal_ = true;
  } else {
    RecountModal();
  }
}

void GameObject::RecountModal() {
  if (!modal_) return;  // nothing that left or closed could have made it one
  modal_ = std::any_of(components_.begin(), components_.end(),
                       [](const std::unique_ptr<Component>& c) { return c->MakesObjectModal(); });
}

void GameObject::ChildrenTransformChanged() {
  // TransformChanged calls back into this for a child with children of its own, so the new version
  // reaches the whole subtree.
  for (auto& child : children_) child->TransformChanged();
}

bool GameObject::isPersistent() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  // Only the root's flag counts, so an object takes its answer from the tree it currently belongs
  // to.
  return root->persistent_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  bool nowActive = activeInHierarchy();
  // Under an inactive parent only activeSelf_ changes, and no component is told.
  if (wasActive != nowActive) PropagateActivation(nowActive);
}

void GameObject::PropagateActivation(bool becameActive) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // The reference is to the component on the heap, not to the vector's slot, so it survives a
    // handler that adds a component and makes components_ reallocate.
    Component& c = *components_[i];
    if (becameActive) {
      world_->WakeAndEnable(c);
    } else if (c.enabledNotified_) {
      // Cleared before the call, so a nested deactivation from inside OnDisable does not notify
      // this component twice.
      c.enabledNotified_ = false;
      c.OnDisable();
    }
  }
  // Index loop: a handler may add children; those handle their own state.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    GameObject& child = *children_[i];
    // A child switched off by itself was inactive before and stays so; its subtree has nothing to
    // hear.
    if (child.activeSelf_) child.PropagateActivation(becameActive);
  }
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

namespace {

// Splits "Name#k" into the name and the 0-based index among equal names.
std::pair<std::string_view, int> SplitOrdinal(std::string_view step) {
  // The last '#' counts: "A#b#2" means index 2 among the siblings named "A#b".
  auto hash = step.rfind('#');
  if (hash == std::string_view::npos) return {step, 0};
  int k = 0;
  auto digits = step.substr(hash + 1);
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
  // "Tile#2" passes and gives {"Tile", 2}; "Tile#", "Tile#x", "Tile#2x" and "Tile#-1" stay whole
  // names with index 0.
  if (ec != std::errc() || ptr != digits.data() + digits.size() || digits.empty() || k < 0) {
    return {step, 0};  // a '#' that is part of the name
  }
  return {step.substr(0, hash), k};
}

}  // namespace

GameObject* GameObject::FindAmong(const std::vector<std::unique_ptr<GameObject>>& siblings,
                                  std::string_view step) {
  auto [name, ordinal] = SplitOrdinal(step);
  int seen = 0;
  for (auto& sibling : siblings) {
    // The counter moves only on a name match. For "Tile#1" among Tile, Box, Tile, the first Tile
    // compares 0 with 1, Box is passed over, and the last Tile compares 1 with 1.
    if (sibling->name_ == name && seen++ == ordinal) return sibling.get();
  }
  return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    auto slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty steps are skipped, so "/A//B" reads as "A/B", and an empty path gives this object
    // itself.
    if (step.empty()) continue;
    current = FindAmong(current->children_, step);
  }
  return const_cast<GameObject*>(current);
}

const std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
  return parent_ ? parent_->children_ : world_->roots_;
}

int GameObject::GetSiblingIndex() const {
  const auto& siblings = Siblings();
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : world_->roots_;
  int from = GetSiblingIndex();
  // The index is the final place, counted after removal. Moving A from 0 to 2 in A B C D leaves B
  // C D, and inserting at 2 gives B C A D.
  int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  // Taken out first, because erasing a slot that still owned the object would destroy it.
  auto moving = std::move(siblings[static_cast<std::size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(moving));
}

// Relies on the clamp to turn the huge index into the last place.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_) {
    if (o == ancestor) return true;
  }
  return false;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
  if (children_.empty()) children_.reserve(kTypicalChildren);
  children_.push_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
  auto& siblings = children_;
  for (auto it = siblings.begin(); it != siblings.end(); ++it) {
    if (it->get() == child) {
      // Ownership leaves the slot before the erase. parent_ still names the old parent afterwards;
      // the caller sets it.
      auto owned = std::move(*it);
      siblings.erase(it);
      return owned;
    }
  }
  return nullptr;
}

bool GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
  // Going under itself or a descendant would close a loop in which the object owns itself.
  if (newParent == this || (newParent && newParent->IsChildOf(this))) return false;
  if (newParent == parent_) return true;
  if (newParent && newParent->world_ != world_) return false;

  // Both must be read while the old parent is still linked, since they depend on it.
  Affine2 worldMatrix = WorldMatrix();
  bool wasActive = activeInHierarchy();

  std::unique_ptr<GameObject> owned =
      parent_ ? parent_->DetachChild(this) : world_->DetachRoot(this);
  if (!owned) return false;
  parent_ = newParent;
  if (newParent) {
    newParent->AdoptChild(std::move(owned));
  } else {
    world_->roots_.push_back(std::move(owned));
  }

  if (keepWorldPosition) {
    // Solves parent * local = world for local. With a parent at x 10 and scale 2, a world x of 14
    // becomes a local x of (14 - 10) / 2 = 2.
    Affine2 local = newParent ? newParent->WorldMatrix().Inverse() * worldMatrix : worldMatrix;
    localPosition_ = {local.tx, local.ty};
    localScale_ = local.Scale();
    localRotation_ = local.RotationDegrees();
    // The fields were written directly, without AssignLocal, so the cached matrix has to be
    // dropped by hand.
    localMatrixValid_ = false;
  }
  // Needed even when the local values stay, because the world transform now follows another
  // parent.
  TransformChanged();
  RefreshActiveInHierarchy();

  bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) PropagateActivation(nowActive);
  return true;
}

// "Name", or "Name#k" for the k-th of several siblings of that name, so that
// World::Find(Path()) gives the object back.
std::string GameObject::Path() const {
  auto step = [](const GameObject& o) {
    int before = -1;
    int equal = 0;
    for (auto& sibling : o.Siblings()) {
      // Noted before the count goes up, so it is the number of equal names ahead of this object.
      // The second of three "Tile" siblings gives "Tile#1"; a lone one gives plain "Tile".
      if (sibling.get() == &o) before = equal;
      if (sibling->name_ == o.name_) ++equal;
    }
    return equal > 1 ? o.name_ + "#" + std::to_string(before) : o.name_;
  };
  std::string path = step(*this);
  for (const GameObject* p = parent_; p; p = p->parent_) path = step(*p) + "/" + path;
  return path;
}

Affine2 GameObject::LocalMatrix() const {
  if (!localMatrixValid_) {
    localMatrix_ = Affine2::Compose(localPosition_, localRotation_, localScale_);
    localMatrixValid_ = true;
  }
  return localMatrix_;
}

Affine2 GameObject::WorldMatrix() const {
  // The stored version starts at UINT64_MAX and the live one at 0, so the first read computes the
  // matrix.
  if (worldMatrixVersion_ != transformVersion_) {
    // Composed from this object up, as it always was, so every figure stays
    // the same to the last bit.
    Affine2 m = LocalMatrix();
    for (const GameObject* o = parent_; o; o = o->parent_) m = o->LocalMatrix() * m;
    worldMatrix_ = m;
    worldMatrixVersion_ = transformVersion_;
  }
  return worldMatrix_;
}

Vec2 GameObject::position() const {
  Affine2 m = WorldMatrix();
  return {m.tx, m.ty};
}

void GameObject::SetPosition(Vec2 worldPosition) {
  // Goes through the local setter, which drops the cached matrix and raises the versions below.
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

Rect GameObject::WorldRect() const {
  // The size is part of the transform version too.
  if (worldRectVersion_ != transformVersion_) {
    Affine2 m = WorldMatrix();
    Vec2 scale = m.Scale();
    // Scale() gives axis lengths, so a size of 100 x 100 under scale (2, 0.5) becomes 200 x 50,
    // whatever the rotation.
    worldRect_ = {{m.tx, m.ty}, {size_.x * scale.x, size_.y * scale.y}};
    worldRectVersion_ = transformVersion_;
  }
  return worldRect_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Set before the calls below, so the component already knows its object when the world registers
  // it.
  c.gameObject_ = this;
  // Room for the handful an object usually has, so they are not moved
  // around while it is built.
  if (components_.empty()) components_.reserve(kTypicalComponents);
  components_.push_back(std::move(component));
  ++componentsVersion_;
  RefreshModal(c);
  world_->RegisterComponent(c);
}

bool GameObject::SendMessage(std::string_view name, const EventArg& arg) {
  // A handler may free the text `name` points into (a clip, a button).
  const std::string message(name);
  const EventArg argument = arg;
  bool handled = false;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    // The call stands left of ||, so later components still get the message after one has handled
    // it.
    if (!c.isDestroying()) handled = c.HandleMessage(message, argument) || handled;
  }
  return handled;
}

}  // namespace engine
