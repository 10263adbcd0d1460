#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tritile {

// One tile in the slot bar: who it is, what it shows, and whether it has
// landed in its slot (a tile still flying or sliding cannot be crushed).
struct SlotBarEntry {
  int id = 0;
  std::string tag;
  bool arrived = false;
};

// Three equal arrived entries standing together. `firstArrived` counts
// among the arrived entries only; `entries` are positions in the bar.
struct SlotBarTriple {
  int firstArrived = 0;
  std::array<std::size_t, 3> entries{};
};

// The rules of the slot bar, apart from how it is drawn: where a picked
// tile goes, which three are crushed, when a full bar loses, and which
// tiles an undo may still send back.
class SlotBarModel {
 public:
  // Right behind the last tile of the same picture, so equal tiles stand
  // together; else at the end.
  std::size_t InsertPosition(const std::string& tag) const;
  // Puts the entry at its insert position, not yet arrived, and records it
  // for undo. Returns the position.
  std::size_t Insert(int id, std::string tag);
  void SetArrived(int id, bool arrived);
  // The first run of three equal tags among the arrived entries.
  std::optional<SlotBarTriple> FindTriple() const;
  // Whether the arrived entry is the third of its picture in a row: it makes
  // a group, rather than standing behind one that is already complete.
  bool CompletesGroup(int id) const;
  // Every slot holds an arrived tile and none of them make a group.
  bool IsLost(int slotCount) const;
  // The entry leaves the bar (crushed or sent back); a tile whose crush
  // began is gone for undo too.
  void Remove(int id);
  // The most recent insertion still in the bar, if any.
  std::optional<int> LastInserted() const;

  const std::vector<SlotBarEntry>& Entries() const { return entries_; }
  const std::vector<int>& UndoRecord() const { return undoRecord_; }
  std::size_t Count() const { return entries_.size(); }
  std::optional<std::size_t> PositionOf(int id) const;

 private:
  std::vector<SlotBarEntry> entries_;
  std::vector<int> undoRecord_;  // oldest first
};

}  // namespace tritile
