#pragma once

#include <cstdint>
#include <string>

namespace tritile {

// What the home scene should show when it next starts, and the pages it last
// had open. It lasts for one run of the game and is never saved.
struct HomeRun {
  // The page to open; 3 is the main page.
  std::int32_t homeScenePageID = 3;
  bool showBackToGameBtn = false;
  bool showHomeProgressPopup = false;
  std::string albumTabState = "Bg";
  std::int32_t dressUpActivePage = 1;
};

}  // namespace tritile
