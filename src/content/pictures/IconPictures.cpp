/*
 * Lists the interface icons by key, each painted by an instance of one template that fixes the
 * symbol function at compile time and passes it a centre and a size.
 */
#include "content/pictures/IconPictures.h"

#include <algorithm>

#include "content/pictures/IconShapes.h"

namespace tritile::content {
namespace {

// The symbol fills the picture's shorter side, centred.
template <void (*kSymbol)(Canvas&, Vec2, float)>
void Icon(Canvas& canvas) {
  // Sized like the hub's tab symbols: a 200 by 100 canvas gives 92, with a margin of 4 above and
  // below.
  kSymbol(canvas, canvas.Centre(), std::min(canvas.Width(), canvas.Height()) * 0.92f);
}

}  // namespace

std::vector<PictureEntry> IconPictures::Entries() {
  return {{"ui/boosterUndo", Icon<IconShapes::UndoArrow>},
          {"ui/boosterHint", Icon<IconShapes::Magnifier>},
          {"ui/boosterShuffle", Icon<IconShapes::ShuffleArrows>},
          {"ui/piggy", Icon<IconShapes::Piggy>},
          {"ui/settings", Icon<IconShapes::Gear>},
          {"ui/home", Icon<IconShapes::House>},
          {"ui/close", Icon<IconShapes::Cross>},
          {"ui/plus", Icon<IconShapes::Plus>}};
}

}  // namespace tritile::content
