#include "platform/posix/LocaleLanguage.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

namespace tritile::platform {

namespace {

// ISO 639 codes of the languages the game may meet, with the names of
// Device::SystemLanguage. Codes that name one language under several forms
// (Norwegian, Hebrew, the Serbo-Croatian family) map to the same name.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"bs", "SerboCroatian"}, {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},        {"de", "German"},
    {"el", "Greek"},      {"en", "English"},       {"es", "Spanish"},
    {"et", "Estonian"},   {"eu", "Basque"},        {"fi", "Finnish"},
    {"fo", "Faroese"},    {"fr", "French"},        {"he", "Hebrew"},
    {"hi", "Hindi"},      {"hr", "SerboCroatian"}, {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"is", "Icelandic"},     {"it", "Italian"},
    {"iw", "Hebrew"},     {"ja", "Japanese"},      {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},       {"ms", "Malay"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},         {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},       {"sh", "SerboCroatian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},     {"sr", "SerboCroatian"},
    {"sv", "Swedish"},    {"th", "Thai"},          {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

bool IsTraditionalChinese(std::string_view qualifiers) {
  // Region and script subtags between the language and the codeset, in any
  // order and case ("TW", "Hant-HK"). A script says it outright; without
  // one, the regions that write Traditional Chinese decide.
  const std::string lowered = Lowered(qualifiers);
  bool traditionalRegion = false;
  std::size_t start = 0;
  while (start <= lowered.size()) {
    const std::size_t end = std::min(lowered.find_first_of("_-", start), lowered.size());
    const std::string_view part = std::string_view(lowered).substr(start, end - start);
    if (part == "hant") return true;
    if (part == "hans") return false;
    if (part == "tw" || part == "hk" || part == "mo") traditionalRegion = true;
    start = end + 1;
  }
  return traditionalRegion;
}

}  // namespace

std::string_view MessagesLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value && *value) return value;
  }
  return {};
}

std::string LanguageFromLocale(std::string_view locale) {
  // language[_region][.codeset][@modifier]; BCP 47 style dashes as well.
  const std::string_view withoutCodeset = locale.substr(0, locale.find_first_of(".@"));
  if (withoutCodeset.empty() || withoutCodeset == "C" || withoutCodeset == "POSIX") {
    return "English";
  }
  const std::size_t languageEnd = withoutCodeset.find_first_of("_-");
  const std::string code = Lowered(withoutCodeset.substr(0, languageEnd));
  if (code == "zh") {
    const std::string_view qualifiers = languageEnd == std::string_view::npos
                                            ? std::string_view()
                                            : withoutCodeset.substr(languageEnd + 1);
    return IsTraditionalChinese(qualifiers) ? "ChineseTraditional" : "ChineseSimplified";
  }
  const auto found = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                  [&](const auto& entry) { return entry.first == code; });
  return found == std::end(kLanguages) ? "Unknown" : std::string(found->second);
}

}  // namespace tritile::platform
