#pragma once

namespace tritile {

// Which of the scene's three fonts a language is drawn with.
enum class LanguageFont { defaultFont, japaneseFont, koreanFont };

}  // namespace tritile
