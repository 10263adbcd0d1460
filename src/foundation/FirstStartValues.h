#pragma once

#include "foundation/ClockNow.h"
#include "foundation/SaveStore.h"

namespace tritile {

// The values every saved key takes on the very first start. The home
// controller writes them before any component of its scene starts; keys that
// exist already, of either kind, are left as they are, so running this on
// every start is harmless.
class FirstStartValues {
 public:
  static void WriteMissing(SaveStore& save, const ClockNow& now);
};

}  // namespace tritile
