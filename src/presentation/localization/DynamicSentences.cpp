/*
 * Builds sentences that carry a number by setting the number between two pieces of text chosen by
 * language index. One constant table holds the pieces, each public function picks its row through
 * the same bounds-checked lookup, and nothing is kept between calls.
 */
#include "presentation/localization/DynamicSentences.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "presentation/localization/LanguageChoice.h"

namespace tritile {
namespace {

// The words around the number, per language index. French puts a no-break
// space before "!" so that a wrapped line never starts with it.
struct Sentences {
  // An empty piece puts the number at that end of the sentence: day 3 is "Day 3" in English, "3日目"
  // in Japanese and "第3天" in Traditional Chinese.
  std::string_view progressBefore, progressAfter;
  // The prefix opens the color tag and leaves it open, so both suffixes have to close it.
  std::string_view losePrefix, loseSuffixExplode, loseSuffix;
  std::string_view dayBefore, dayAfter;
};

constexpr Sentences english = {
    "Complete ", " levels to get rewards!",
    "YOU'VE CLEARED <color=#FF552D>", "%!</color>", "%!</color> RECALL 3 TILES AND SHUFFLE ALL",
    "Day ", ""};

// A row's position is its language index, so the rows must keep the order LanguageChoice uses.
constexpr std::array<Sentences, LanguageChoice::languageCount> sentences = {{
    english,
    english,  // the Simplified Chinese row has no sentences of its own
    {"完成", "個關卡即可獲得獎勵！",
     "已清除 <color=#FF552D>", "%！</color>", "%！</color> 收回3張圖塊並重新洗牌",
     "第", "天"},
    {"", "レベルクリアで報酬ゲット！",
     "クリア率 <color=#FF552D>", "%！</color>", "%！</color> 3枚戻してシャッフル",
     "", "日目"},
    {"", "개 레벨을 깨고 보상을 받으세요!",
     "클리어율 <color=#FF552D>", "%!</color>", "%!</color> 타일 3개 회수 후 섞기",
     "", "일차"},
    {"Terminez ", " niveaux pour des récompenses\u00A0!",
     "NIVEAU RÉUSSI À <color=#FF552D>", "%\u00A0!</color>",
     "%\u00A0!</color> RÉCUPÉREZ 3 TUILES ET MÉLANGEZ TOUT",
     "Jour ", ""},
    {"Пройди ", " ур. и получи награду!",
     "ПРОЙДЕНО <color=#FF552D>", "%!</color>", "%!</color> ВЕРНИ 3 ПЛИТКИ И ПЕРЕМЕШАЙ ВСЁ",
     "", " день"},
    {"¡Completa ", " niveles para ganar premios!",
     "¡HAS DESPEJADO EL <color=#FF552D>", "%!</color>", "%!</color> RECUPERA 3 FICHAS Y MEZCLA TODO",
     "Día ", ""},
    {"Schaffe ", " Level für Belohnungen!",
     "GESCHAFFT: <color=#FF552D>", "%!</color>", "%!</color> HOLE 3 STEINE ZURÜCK UND MISCHE ALLES",
     "Tag ", ""},
    {"Complete ", " níveis para ganhar prêmios!",
     "VOCÊ LIMPOU <color=#FF552D>", "%!</color>", "%!</color> RECUPERE 3 PEÇAS E EMBARALHE TUDO",
     "Dia ", ""},
}};

// The reference points at constants that live for the whole run, so callers may hold it.
const Sentences& Of(int langIndex) {
  if (langIndex < 0 || langIndex >= LanguageChoice::languageCount) return english;
  return sentences[langIndex];
}

}  // namespace

std::string DynamicSentences::ProgressPopupDescription(int langIndex, int levelCount) {
  const Sentences& s = Of(langIndex);
  return fmt::format("{}{}{}", s.progressBefore, levelCount, s.progressAfter);
}

// The percent is printed as passed, without clamping or rounding. Only the exact text "explode"
// selects the short ending; an empty or unknown loss type gets the longer one.
std::string DynamicSentences::GameLoseDescription(int langIndex, int percent, std::string_view loseType) {
  const Sentences& s = Of(langIndex);
  return fmt::format("{}{}{}", s.losePrefix, percent,
                     loseType == "explode" ? s.loseSuffixExplode : s.loseSuffix);
}

std::string DynamicSentences::DailyRewardDays(int langIndex, int day) {
  const Sentences& s = Of(langIndex);
  return fmt::format("{}{}{}", s.dayBefore, day, s.dayAfter);
}

}  // namespace tritile
