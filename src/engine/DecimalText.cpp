#include "engine/DecimalText.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace engine {

std::optional<double> ParseDecimal(std::string_view text) {
  double value = 0;
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
#else
  // The browser build's libc++ reads only integers with from_chars. A
  // stream in the classic locale reads the same forms; it would skip
  // leading blanks and take a '+', which from_chars refuses.
  if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front())))
    return std::nullopt;
  std::istringstream stream{std::string(text)};
  stream.imbue(std::locale::classic());
  if (!(stream >> value) || stream.peek() != std::char_traits<char>::eof()) return std::nullopt;
#endif
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace engine
