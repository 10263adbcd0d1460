#pragma once

#include <string_view>

namespace engine {

// The names of named handlers (On("CrushEndAnimEvent", ...)), each kept once
// for the whole process: a game has a few dozen, and every tile registering
// the same four no longer copies them onto the heap.
class HandlerNames {
 public:
  // A view of the kept copy of `name`, valid until the process ends.
  static std::string_view Intern(std::string_view name);
};

}  // namespace engine
