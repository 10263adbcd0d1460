#pragma once

#include <stdexcept>
#include <string>

namespace tritile {

// The one error the game raises: a level layout that cannot be built. The
// level build stops; what() is the text shown in the log, level() says which
// entry of the table was at fault (0 when the text did not come from it).
class LevelDataError : public std::runtime_error {
 public:
  LevelDataError(int level, const std::string& message);

  int Level() const { return level; }

 private:
  int level;
};

}  // namespace tritile
