#pragma once

#include "platform/synth/Signal.h"

namespace engine {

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

}  // namespace engine
