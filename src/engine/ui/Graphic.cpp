/*
 * Works out how a graphic looks and whether it stops a press, from its own colour and the button
 * and canvas groups around it.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

float Graphic::VisibleAlpha() const { return color_.a * CanvasGroup::AlphaAt(gameObject()); }

Color Graphic::ShownColor() const {
  const Button* button = gameObject().GetComponent<Button>();
  // Only the button's own flag counts here, so a canvas group that turns interaction off does not
  // grey the picture.
  if (!button || button->interactable() || !button->enabled()) return color_;
  return {color_.r * kDisabledShade, color_.g * kDisabledShade, color_.b * kDisabledShade, color_.a};
}

bool Graphic::CatchesPointer() const {
  return raycastTarget_ && isActiveAndEnabled() && !isDestroying() && VisibleAlpha() > 0.0f &&
         CanvasGroup::BlocksRaycastsAt(gameObject());
}

}  // namespace engine
