/*
 * Keeps pointers in creation order while each listed component stores its own index. Remove uses
 * that index to blank an entry without a search; Insert and Compact shift entries and must
 * renumber whatever they move.
 */
#include "engine/ComponentList.h"

#include <algorithm>

#include "engine/Component.h"

namespace engine {

void ComponentList::PushBack(Component& component) {
  component.*place_ = static_cast<std::uint32_t>(items_.size());
  items_.push_back(&component);
}

void ComponentList::Insert(Component& component) {
  Compact();  // the search below needs the list without gaps
  auto at = std::upper_bound(items_.begin(), items_.end(), component.creationOrder_,
                             [](std::uint64_t order, const Component* c) { return order < c->creationOrder_; });
  const auto index = static_cast<std::size_t>(at - items_.begin());
  items_.insert(at, &component);
  // Everything behind the new entry moved up by one: order 5 put into 2, 4, 7 lands at index 2,
  // and 7 goes from 2 to 3.
  for (std::size_t i = index; i < items_.size(); ++i) items_[i]->*place_ = static_cast<std::uint32_t>(i);
}

void ComponentList::Remove(Component& component) {
  std::uint32_t& place = component.*place_;
  if (place == kUnlisted) return;
  items_[place] = nullptr;
  place = kUnlisted;
  ++gaps_;
}

void ComponentList::Compact() {
  if (gaps_ == 0) return;
  // Kept entries slide forward in order: A, null, C becomes A, C, and C's place drops from 2 to 1.
  std::size_t kept = 0;
  for (Component* c : items_) {
    if (!c) continue;
    c->*place_ = static_cast<std::uint32_t>(kept);
    items_[kept++] = c;
  }
  items_.resize(kept);
  gaps_ = 0;
}

}  // namespace engine
