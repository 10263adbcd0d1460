#pragma once

#include <string>
#include <variant>

namespace engine {

// The optional argument of an animation event or a button handler.
using EventArg = std::variant<std::monostate, int, float, std::string>;

}  // namespace engine
