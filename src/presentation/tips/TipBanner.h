#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Text.h"
#include "presentation/localization/TipsType.h"

namespace tritile {

// A short message banner that goes away by itself: its animation plays
// when it is shown and hides it at the end ("TipBannerEndAnimEvent"). One
// tip at a time: a tip asked for while another shows is dropped, not
// queued, so a burst of presses never leaves a backlog of banners.
//
// The component sits on the banner object itself, next to its Animator.
class TipBanner : public engine::Component {
 public:
  static constexpr float kShowSeconds = 1.6f;

  engine::Handle<engine::GameObject> tipBanner;
  engine::Handle<engine::Text> tipText;

  void ShowTip(TipsType tip);
  void TipBannerEndAnimEvent();

  // The banner's animation: fades in, stays, fades out, then the end event.
  static std::shared_ptr<const engine::AnimatorController> Controller();

  std::string TypeName() const override { return "TipBanner"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace tritile
