#pragma once

#include "content/sound/Signal.h"

namespace tritile::content {

// Buttons, pages, popups, spotlights and the ready-go count: short and
// soft, heard dozens of times a session.
class InterfaceSounds {
 public:
  static Signal ButtonClick();
  static Signal PageTurn();
  static Signal PopupOpen();
  static Signal Spotlight();
  static Signal ReadyCount();
  static Signal ReadyGo();
};

}  // namespace tritile::content
