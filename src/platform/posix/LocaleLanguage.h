#pragma once

#include <string>
#include <string_view>

namespace tritile::platform {

// The locale that decides the language of messages, by the POSIX order:
// the first non-empty of LC_ALL, LC_MESSAGES and LANG; empty when none is
// set (null pointers count as unset).
std::string_view MessagesLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The language name of Device::SystemLanguage for a locale such as
// "pt_BR.UTF-8", "sr_RS@latin" or "zh-Hant-TW": the language code picks the
// name; for Chinese the region or script picks the written form (Taiwan,
// Hong Kong, Macau and "Hant" are Traditional, everything else
// Simplified). The C locale, and no locale at all, speak English; a code
// we do not know gives "Unknown".
std::string LanguageFromLocale(std::string_view locale);

}  // namespace tritile::platform
