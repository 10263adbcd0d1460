#pragma once

#include "boosters/SpecialButtons.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "level/Hand.h"
#include "level/LevelGenerator.h"
#include "presentation/localization/Languages.h"
#include "scenes/SceneKit.h"
#include "tutorials/Tutorials.h"

namespace tritile {

// The level's tutorials: the help button, the onboarding popup, the tip
// popup of each special tile and the four-page viewer, all hidden until
// asked for. Each popup is modal and stands for a pause while it is open.
struct TutorialPopups {
  engine::Handle<Tutorials> tutorials;
};

TutorialPopups BuildTutorialPopups(SceneKit& kit, engine::GameObject& canvas, Hand& hand, SpecialButtons& boosters,
                                   LevelGenerator& generator, Languages& languages);

}  // namespace tritile
