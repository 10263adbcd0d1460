#pragma once

namespace tritile {

// The short messages of the tip banner.
enum class TipsType {
  NoNetwork = 0,
  AdLoading = 1,
  NoCoins = 2,
  PurchaseSuccess = 3,
  AtLeastOneOn = 4,
  ChallengeLocked = 5,
  NoPawCoins = 6,
  MakeupAllDone = 7,
};

}  // namespace tritile
