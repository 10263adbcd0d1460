#include "content/pictures/PiggyBankPictures.h"

#include <algorithm>
#include <string>

#include "content/pictures/EmblemFrame.h"
#include "content/pictures/Look.h"
#include "content/pictures/Shapes.h"

namespace tritile::content {
namespace {

// One coin seen from the side, lying flat: its rim and its face.
void FlatCoin(Canvas& canvas, const EmblemFrame& f, float x, float y) {
  const float rx = 0.13f, ry = 0.045f, rim = 0.028f;
  canvas.Fill(Shapes::RoundedRect(f(x, y + rim / 2), {f(rx), f(rim / 2)}, f(0.004f)), Ink::Hex(0xB06F12));
  canvas.Fill(Shapes::Ellipse(f(x, y + rim), f(rx), f(ry)), Ink::Hex(0xB06F12));
  canvas.Fill(Shapes::Ellipse(f(x, y), f(rx), f(ry)),
              Paint::Linear(f(x, y - ry), f(x, y + ry), Ink::Hex(0xFFE27A), Ink::Hex(0xE8A22A)));
  canvas.Fill(Shapes::Ellipse(f(x, y), f(rx * 0.6f), f(ry * 0.55f)).Outline(f(0.007f)), Ink::Hex(0xD08A1C));
}

// Drawn behind the pig: a golden glow that brightens as the bank fills, and
// a heap of 1 to 5 coins peeking over its back, bottom first.
void Heap(Canvas& canvas, int coins) {
  const EmblemFrame f{canvas.Centre(), std::min(canvas.Width(), canvas.Height()) * 0.92f};
  const Ink gold = Ink::Hex(0xFFD24A);
  canvas.FillSoft(Shapes::Circle(f(0, 0), f(0.4f)), gold, f(0.08f), 0.25f + 0.12f * static_cast<float>(coins));
  struct At {
    float x, y;
  };
  static constexpr At kPlaces[] = {{-0.1f, -0.29f}, {0.12f, -0.3f}, {-0.02f, -0.35f},
                                   {-0.26f, -0.26f}, {0.04f, -0.41f}};
  for (int i = 0; i < coins && i < 5; ++i) FlatCoin(canvas, f, kPlaces[i].x, kPlaces[i].y);
  if (coins >= 5) {
    // A full bank sparkles.
    for (const At at : {At{0.26f, -0.38f}, At{-0.3f, -0.36f}, At{-0.08f, -0.45f}}) {
      canvas.Fill(Shapes::Star(f(at.x, at.y), f(0.06f), f(0.018f), 4, 0), Look::kWhite.WithAlpha(0.95f));
    }
  }
}

}  // namespace

std::vector<PictureEntry> PiggyBankPictures::Entries() {
  std::vector<PictureEntry> entries;
  for (int n = 1; n <= 5; ++n) {
    entries.push_back({"piggy/full" + std::to_string(n), [n](Canvas& c) { Heap(c, n); }});
  }
  return entries;
}

}  // namespace tritile::content
