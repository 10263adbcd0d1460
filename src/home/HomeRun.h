#pragma once

#include <cstdint>
#include <string>

namespace tritile {

// What the home scene should show when it next starts, and the pages it last
// had open. It lasts for one run of the game and is never saved.
struct HomeRun {
  // Pages the level scene asks for: the main page, and the main page with
  // the photo wall opened over it.
  static constexpr std::int32_t mainPage = 3;
  static constexpr std::int32_t photoWallPage = 6;

  // The page to open.
  std::int32_t homeScenePageID = mainPage;
  bool showBackToGameBtn = false;
  bool showHomeProgressPopup = false;
  std::string albumTabState = "Bg";
  std::int32_t dressUpActivePage = 1;
};

}  // namespace tritile
