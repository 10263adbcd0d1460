/*
 * Breaks runs of text into lines that fit a box, shrinking the type when they do not. Text becomes
 * clusters with a face each, clusters become measured words, words fill lines, and each line is
 * merged into pieces that share face and run. Clusters do not depend on size and are made once;
 * words are measured again at every size tried.
 */
#include "platform/draw/TextLayout.h"

#include <algorithm>

#include "platform/draw/Utf8.h"

namespace tritile::platform {

namespace {

// A character with the marks that ride on it (variation selectors, skin
// tones, joined emoji), never split across faces or lines.
struct Cluster {
  std::string text;
  // The first code point, which decides whether the emoji face can take the cluster over.
  char32_t base = 0;
  int face = -1;
  // Index into the caller's runs, carried through to the pieces.
  int run = 0;
  bool space = false;
  bool newline = false;
  bool breaksAnywhere = false;
};

struct Word {
  // Includes the blanks at the end, which Lay needs when it joins words into a line.
  std::vector<Cluster> clusters;
  float width = 0.0f;          // without the blanks at its end
  float trailingSpace = 0.0f;  // the blanks at its end
  bool newlineAfter = false;
};

// Variation selectors, the zero width joiner, skin tones, tag characters and the keycap mark. The
// keycap "1", FE0F, 20E3 is thus one cluster of three code points.
bool RidesOnPrevious(char32_t cp) {
  return cp == 0xFE0E || cp == 0xFE0F || cp == 0x200D || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
         (cp >= 0xE0020 && cp <= 0xE007F) || cp == 0x20E3;
}

std::vector<Cluster> Clusters(FontMeasure& fonts, const std::vector<int>& chain, const std::vector<std::string>& runs) {
  std::vector<Cluster> out;
  const int emoji = fonts.EmojiFace();
  for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
    const std::string& text = runs[static_cast<std::size_t>(r)];
    auto cps = DecodeUtf8(text);
    bool joinNext = false;
    for (const CodePoint& cp : cps) {
      std::string bytes = text.substr(cp.offset, cp.length);
      // A mark joins only within its own run and never onto a newline; with nothing before it, it
      // starts a cluster itself.
      if (!out.empty() && out.back().run == r && (joinNext || RidesOnPrevious(cp.value)) && !out.back().newline) {
        out.back().text += bytes;
        // FE0F asks for the emoji look, so the cluster changes face if the emoji face has its
        // base.
        if (cp.value == 0xFE0F && emoji >= 0 && fonts.Provides(emoji, out.back().base)) out.back().face = emoji;
        // Whatever follows a joiner belongs to the same cluster, even an emoji that would
        // otherwise start one.
        joinNext = cp.value == 0x200D;
        continue;
      }
      joinNext = false;
      Cluster c;
      c.text = std::move(bytes);
      c.base = cp.value;
      c.run = r;
      c.newline = cp.value == '\n';
      c.space = cp.value == ' ' || cp.value == '\t' || cp.value == 0x3000;
      c.breaksAnywhere = BreaksAnywhere(cp.value);
      // Dropped, so "\r\n" counts as one newline.
      if (cp.value == '\r') continue;
      if (c.newline || c.space) {
        // A blank takes the face before it, so that it does not split a piece in two.
        c.face = out.empty() || out.back().face < 0 ? (chain.empty() ? -1 : chain.front()) : out.back().face;
        if (c.newline) c.text.clear();
      } else {
        c.face = fonts.FaceFor(chain, cp.value);
        // Nothing has it: the role's own face draws its missing-glyph box.
        if (c.face < 0 && !chain.empty()) c.face = chain.front();
      }
      out.push_back(std::move(c));
    }
  }
  return out;
}

// The pieces of consecutive clusters that share face and run.
std::vector<TextPiece> Pieces(const std::vector<Cluster>& clusters) {
  std::vector<TextPiece> pieces;
  for (const Cluster& c : clusters) {
    if (c.newline) continue;
    if (!pieces.empty() && pieces.back().face == c.face && pieces.back().run == c.run) {
      pieces.back().text += c.text;
    } else {
      pieces.push_back({c.text, c.face, c.run, 0.0f, 0.0f});
    }
  }
  return pieces;
}

// Sets each piece's x from the widths before it, starting at 0, and returns the total.
float Measure(FontMeasure& fonts, int pixelSize, std::vector<TextPiece>& pieces) {
  float x = 0.0f;
  for (TextPiece& p : pieces) {
    p.x = x;
    p.width = fonts.Width(p.face, pixelSize, p.text);
    x += p.width;
  }
  return x;
}

std::vector<Word> Words(FontMeasure& fonts, int pixelSize, const std::vector<Cluster>& clusters) {
  std::vector<Word> words;
  Word current;
  auto finish = [&] {
    // An empty word is kept if a newline ends it: "a\n\nb" needs one for its blank middle line.
    if (current.clusters.empty() && !current.newlineAfter) return;
    // Splits a copy, so body and blanks can be measured apart while the word keeps both.
    std::vector<Cluster> body = current.clusters;
    std::vector<Cluster> blanks;
    while (!body.empty() && body.back().space) {
      blanks.insert(blanks.begin(), body.back());
      body.pop_back();
    }
    auto bodyPieces = Pieces(body);
    auto blankPieces = Pieces(blanks);
    current.width = Measure(fonts, pixelSize, bodyPieces);
    current.trailingSpace = Measure(fonts, pixelSize, blankPieces);
    words.push_back(std::move(current));
    current = Word{};
  };
  for (std::size_t i = 0; i < clusters.size(); ++i) {
    const Cluster& c = clusters[i];
    if (c.newline) {
      current.newlineAfter = true;
      finish();
      continue;
    }
    // Such a character does not stick to the text before it, so a line may break between them.
    if (c.breaksAnywhere && !current.clusters.empty() && !current.clusters.back().space) finish();
    current.clusters.push_back(c);
    bool nextIsBlank = i + 1 < clusters.size() && clusters[i + 1].space;
    // A word ends after its last blank, so "a  b" gives "a  " and "b". Newline clusters have empty
    // text, which a search would find at once, hence the extra test.
    if ((c.space && !nextIsBlank) || c.breaksAnywhere) {
      // A closing mark stays with the character before it.
      bool nextCloses = i + 1 < clusters.size() &&
                        std::string_view("、。，．！？」』）,.!?:;)").find(clusters[i + 1].text) != std::string_view::npos &&
                        !clusters[i + 1].text.empty();
      if (!nextCloses) finish();
    }
  }
  finish();
  return words;
}

}  // namespace

TextBlock TextLayout::Lay(FontMeasure& fonts, const std::vector<int>& chain, const std::vector<std::string>& runs,
                          int pixelSize, float maxWidth, float maxHeight) {
  auto clusters = Clusters(fonts, chain, runs);
  int primary = chain.empty() ? -1 : chain.front();
  int size = std::max(pixelSize, 4);
  // Shrinking stops at half the size asked for, but not below 4. From 36 the sizes tried are 32,
  // 28, 25, 22, 19 and 18.
  const int smallest = std::max(4, pixelSize / 2);
  TextBlock block;
  while (true) {
    block = TextBlock{};
    block.pixelSize = size;
    block.lineSkip = fonts.LineSkip(primary, size);
    block.ascent = fonts.Ascent(primary, size);
    auto words = Words(fonts, size, clusters);
    bool tooWide = false;
    // The lines point into `words`, which must stay unchanged until the pieces are built.
    std::vector<std::vector<const Word*>> lines(1);
    float lineWidth = 0.0f;
    for (const Word& w : words) {
      auto& line = lines.back();
      // Words are not split. One still too wide at the smallest size runs past the edge.
      if (w.width > maxWidth) tooWide = true;
      // The word's own trailing blanks are left out, so a blank at the end of a line never forces
      // a break. The first word of a line is placed whatever its width.
      if (!line.empty() && lineWidth + w.width > maxWidth + 0.5f) {
        lines.emplace_back();
        lineWidth = 0.0f;
      }
      lines.back().push_back(&w);
      lineWidth += w.width + w.trailingSpace;
      if (w.newlineAfter) {
        lines.emplace_back();
        lineWidth = 0.0f;
      }
    }
    // A newline at the very end opens a line that nothing fills. Empty text still keeps its single
    // line.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    // The last line needs only the letters' height, not a whole line gap.
    float needed = block.lineSkip * static_cast<float>(lines.size() - 1) + static_cast<float>(size);
    // A tenth of overrun is allowed: three lines with skip 24 at size 20 need 68, which passes for
    // a height of 62 (68.2).
    bool tooTall = needed > maxHeight * 1.1f;
    if ((tooWide || tooTall) && size > smallest) {
      // Truncation makes the size strictly smaller each time, so the loop ends.
      size = std::max(smallest, static_cast<int>(static_cast<float>(size) * 0.9f));
      continue;
    }
    // Joins the words again so that pieces can span them, and measures afresh without the blanks
    // at the line's end.
    for (auto& lineWords : lines) {
      std::vector<Cluster> lineClusters;
      for (const Word* w : lineWords) lineClusters.insert(lineClusters.end(), w->clusters.begin(), w->clusters.end());
      while (!lineClusters.empty() && lineClusters.back().space) lineClusters.pop_back();
      TextLine line;
      line.pieces = Pieces(lineClusters);
      line.width = Measure(fonts, size, line.pieces);
      block.lines.push_back(std::move(line));
    }
    return block;
  }
}

}  // namespace tritile::platform
