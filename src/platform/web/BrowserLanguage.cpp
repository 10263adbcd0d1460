/*
 * Reads the browser's language tag through JavaScript and has LanguageFromLocale turn it into a
 * name; a page without a navigator yields an empty tag.
 */
#include "platform/web/BrowserLanguage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "platform/posix/LocaleLanguage.h"

// clang-format off
EM_JS(char*, page_language, (), {
  const tag = (typeof navigator !== "undefined" && navigator.language) || "";
  return allocateUTF8(tag);
});
// clang-format on

namespace tritile::platform {

std::string BrowserLanguage() {
  // allocateUTF8 takes the text from the C heap, so it must be released with free, not delete.
  const std::unique_ptr<char, decltype(&std::free)> tag(page_language(), &std::free);
  return LanguageFromLocale(tag ? tag.get() : "");
}

}  // namespace tritile::platform
