#include "scenes/HomeSceneBuilder.h"

#include "engine/World.h"
#include "foundation/ClockNow.h"
#include "foundation/FirstStartValues.h"
#include "foundation/SaveStore.h"

namespace tritile {

void BuildHomeScene(engine::World& world) {
  if (SaveStore* save = world.Get<SaveStore>()) {
    FirstStartValues::WriteMissing(*save, ClockNow::Read(*world.services().clock));
  }
  engine::GameObject& canvas = world.CreateCanvas();
  world.CreateObject("HomeController", &canvas);
}

}  // namespace tritile
