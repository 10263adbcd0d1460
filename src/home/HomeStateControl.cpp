#include "home/HomeStateControl.h"

namespace tritile {

void HomeStateControl::SetHomeState(HomeState inputState) { homeState = inputState; }

}  // namespace tritile
