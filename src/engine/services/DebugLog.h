#pragma once

#include <string_view>

namespace engine {

// The developer's log: one line per call, in call order. Writing never
// fails as far as the caller can tell, since it is where failures of the
// other services end up.
class DebugLog {
 public:
  virtual ~DebugLog() = default;

  // `line` carries no line break of its own.
  virtual void WriteLine(std::string_view line) = 0;
};

}  // namespace engine
