#pragma once

#include "engine/GameObject.h"
#include "level/TileThemes.h"
#include "presentation/localization/TutorialsType.h"

namespace tritile {

// The pictures of the tutorial pages and tip popups: small scenes of real
// play put together from the same parts the level draws (tile faces with
// their pictures, the special tiles' marks, the slot bar and its slots, the
// booster buttons), so a page shows what the player is about to see. A
// glow marks what to tap.
class TutorialPictures {
 public:
  static constexpr float kWidth = 760;
  static constexpr float kHeight = 520;

  // Builds the picture of `type` under `parent` and answers its root
  // (named `name`), centred on the parent.
  // Pictures are built in the fruit theme. This swaps each fruit for the
  // picture at the same place in `theme`, so a page shows the tiles of the
  // level at hand and equal tiles stay equal.
  static void UseTheme(engine::GameObject& root, const TileThemes::Theme& fruit, const TileThemes::Theme& theme);

  static engine::GameObject& Build(engine::GameObject& parent, const std::string& name, TutorialsType type);
};

}  // namespace tritile
