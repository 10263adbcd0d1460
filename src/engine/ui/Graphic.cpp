#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

float Graphic::VisibleAlpha() const { return color_.a * CanvasGroup::AlphaAt(gameObject()); }

bool Graphic::CatchesPointer() const {
  return raycastTarget_ && isActiveAndEnabled() && !isDestroying() && VisibleAlpha() > 0.0f &&
         CanvasGroup::BlocksRaycastsAt(gameObject());
}

}  // namespace engine
