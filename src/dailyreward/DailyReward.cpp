#include "dailyreward/DailyReward.h"

namespace tritile {

void DailyReward::OpenDailyRewardPopup() {}
void DailyReward::RefreshEntrance() {}

}  // namespace tritile
