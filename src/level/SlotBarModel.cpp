/*
 * Keeps the bar's entries in display order beside an undo record in insertion order; Insert and
 * Remove change both together. Group checks look only at arrived entries, while insert positions
 * and the full-bar count include those that have not arrived.
 */
#include "level/SlotBarModel.h"

#include <algorithm>

namespace tritile {

std::size_t SlotBarModel::InsertPosition(const std::string& tag) const {
  // Searching from the back finds the last equal tag: in A, B, B, C a new B goes in at 3.
  for (std::size_t i = entries_.size(); i > 0; --i) {
    if (entries_[i - 1].tag == tag) return i;
  }
  return entries_.size();
}

std::size_t SlotBarModel::Insert(int id, std::string tag) {
  const std::size_t at = InsertPosition(tag);
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), SlotBarEntry{id, std::move(tag), false});
  undoRecord_.push_back(id);
  return at;
}

void SlotBarModel::SetArrived(int id, bool arrived) {
  if (auto at = PositionOf(id)) entries_[*at].arrived = arrived;
}

std::optional<SlotBarTriple> SlotBarModel::FindTriple() const {
  std::vector<std::size_t> arrived;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].arrived) arrived.push_back(i);
  }
  // Neighbours are taken among the arrived entries, so A, A, B, A with B not yet arrived gives a
  // triple at positions 0, 1 and 3. Adding 2 to k, rather than subtracting from the unsigned size,
  // keeps lists shorter than three from wrapping around.
  for (std::size_t k = 0; k + 2 < arrived.size(); ++k) {
    const std::string& tag = entries_[arrived[k]].tag;
    if (entries_[arrived[k + 1]].tag == tag && entries_[arrived[k + 2]].tag == tag) {
      return SlotBarTriple{static_cast<int>(k), {arrived[k], arrived[k + 1], arrived[k + 2]}};
    }
  }
  return std::nullopt;
}

bool SlotBarModel::CompletesGroup(int id) const {
  std::vector<std::size_t> arrived;
  std::optional<std::size_t> self;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].arrived) continue;
    if (entries_[i].id == id) self = arrived.size();
    arrived.push_back(i);
  }
  if (!self) return false;
  const std::string& tag = entries_[arrived[*self]].tag;
  int before = 0;
  // Counts the equal arrived tags directly in front: in A, A, A, A the third has two and completes
  // the group, the fourth has three and does not.
  for (std::size_t k = *self; k > 0 && entries_[arrived[k - 1]].tag == tag; --k) ++before;
  return before == 2;
}

bool SlotBarModel::IsLost(int slotCount) const {
  if (static_cast<int>(entries_.size()) != slotCount) return false;
  const bool allArrived =
      std::all_of(entries_.begin(), entries_.end(), [](const SlotBarEntry& e) { return e.arrived; });
  return allArrived && !FindTriple();
}

void SlotBarModel::Remove(int id) {
  std::erase_if(entries_, [id](const SlotBarEntry& e) { return e.id == id; });
  std::erase(undoRecord_, id);
}

std::optional<int> SlotBarModel::LastInserted() const {
  if (undoRecord_.empty()) return std::nullopt;
  return undoRecord_.back();
}

std::optional<std::size_t> SlotBarModel::PositionOf(int id) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].id == id) return i;
  }
  return std::nullopt;
}

}  // namespace tritile
