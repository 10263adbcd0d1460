#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The world's lists of components the frame loop visits (those waiting for
// Start, those that update), in creation order. A component knows its place
// in each list, so it leaves one in constant time when it is started, turns
// out to have no Update or is freed; the gap it leaves is closed the next
// time the list is compacted, so a frame in which nothing left pays nothing.
class ComponentList {
 public:
  static constexpr std::uint32_t kUnlisted = UINT32_MAX;

  // `place` is the member of Component that holds its index in this list.
  explicit ComponentList(std::uint32_t Component::*place) : place_(place) {}
  ComponentList(const ComponentList&) = delete;
  ComponentList& operator=(const ComponentList&) = delete;

  std::size_t size() const { return items_.size(); }
  // nullptr where a component has left since the last compaction.
  Component* operator[](std::size_t index) const { return items_[index]; }

  // For a component newer than every one listed.
  void PushBack(Component& component);
  // Where its creation order puts it.
  void Insert(Component& component);
  void Remove(Component& component);
  void Compact();

 private:
  std::vector<Component*> items_;
  std::uint32_t Component::*place_;
  std::size_t gaps_ = 0;
};

}  // namespace engine
