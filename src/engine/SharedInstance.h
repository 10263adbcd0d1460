#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

// Base of the components that exist once for the whole run and survive
// scene changes (the level table, the music player, ...). The first one to
// wake becomes the instance; a later copy, as a scene that is loaded again
// brings one, removes its own object. A derived Awake starts with
//   if (!ClaimInstance()) return;
template <class T>
class SharedInstance : public Component {
 public:
  static T* instance(const World& world) { return world.Shared<T>(); }

 protected:
  bool ClaimInstance() {
    if (!world().template ClaimShared<T>(static_cast<T*>(this))) {
      world().Destroy(&gameObject());
      return false;
    }
    world().DontDestroyOnLoad(gameObject());
    return true;
  }
};

}  // namespace engine
