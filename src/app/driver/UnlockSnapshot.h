#pragma once

#include <cstdint>
#include <vector>

#include "foundation/SaveStore.h"

namespace tritile {

// The unlock statuses of every background and tile theme and the coin
// balance, as the save holds them at one moment: two of them, taken before
// and after a home visit, tell what the visit unlocked and paid.
class UnlockSnapshot {
 public:
  static UnlockSnapshot Take(const SaveStore& save);

  // The ids locked here and unlocked (on or off) in `later`, in id order;
  // never those open from the first start.
  std::vector<int> ThemesUnlockedBy(const UnlockSnapshot& later) const;
  std::vector<int> BackgroundsUnlockedBy(const UnlockSnapshot& later) const;
  bool ThemeUnlocked(int id) const;
  bool BackgroundUnlocked(int id) const;
  std::int32_t coins() const { return coins_; }

 private:
  // Entry k is the status of id k; entry 0 is unused.
  std::vector<std::int32_t> themes_;
  std::vector<std::int32_t> backgrounds_;
  std::int32_t coins_ = 0;
};

}  // namespace tritile
