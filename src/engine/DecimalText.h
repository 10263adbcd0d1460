#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The finite number a whole text spells in the plain decimal or exponent
// form ("2", "-0.25", "1e3"), as std::from_chars reads it: no leading
// blank or '+', nothing left over. Infinity and NaN are no numbers here.
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace engine
