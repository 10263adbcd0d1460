/*
 * Pairs the log message with the level number it concerns.
 */
#include "level/LevelDataError.h"

namespace tritile {

LevelDataError::LevelDataError(int levelNumber, const std::string& message)
    : std::runtime_error(message), level(levelNumber) {}

}  // namespace tritile
