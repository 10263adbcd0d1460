#pragma once

#include "engine/Component.h"
#include "engine/animation/Tintable.h"

namespace engine {

class GameObject;

// Controls a whole subtree at once: a popup fades by animating one alpha, and
// a panel can be made unclickable or click-through without touching each
// widget. Groups nest: alphas multiply, and any group that turns off
// interaction or raycasts does so for everything below it. A disabled group
// has no effect. Animation clips fade it through Tintable (it reads as white
// with its alpha; setting a colour takes only the alpha).
class CanvasGroup : public Component, public Tintable {
 public:
  float alpha() const override { return alpha_; }
  void SetAlpha(float alpha) override;  // clamped to 0..1
  Color color() const override { return {1.0f, 1.0f, 1.0f, alpha_}; }
  void SetColor(Color color) override { SetAlpha(color.a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  // The product of the alphas of the enabled groups on `object` and its
  // ancestors (1 when there are none).
  static float AlphaAt(const GameObject& object);
  // False when an enabled group on `object` or an ancestor is not interactable.
  static bool InteractableAt(const GameObject& object);
  // False when an enabled group on `object` or an ancestor lets raycasts through.
  static bool BlocksRaycastsAt(const GameObject& object);

  std::string TypeName() const override { return "CanvasGroup"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
