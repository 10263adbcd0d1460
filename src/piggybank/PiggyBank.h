#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tritile {

// The piggy bank on the level screen: its entrance (fill, percentage or
// max text, and one of five pictures as it fills) and its popup (the
// balance, the bank's bar, and the offer to break it from the first stage).
class PiggyBank : public engine::Component {
 public:
  engine::Handle<engine::Animator> piggyAnimator;
  engine::Handle<engine::Image> piggySlider;
  engine::Handle<engine::Text> piggyPercentNumber;
  engine::Handle<engine::GameObject> piggyPercentMark;
  engine::Handle<engine::GameObject> piggyMaxText;
  // piggyMaxImage1 to piggyMaxImage5.
  std::array<engine::Handle<engine::GameObject>, 5> piggyMaxImages;
  engine::Handle<engine::GameObject> piggyBank;  // the popup
  engine::Handle<engine::Text> coinsBulletin;
  engine::Handle<engine::Image> fillSlider;
  engine::Handle<engine::Text> fillBarText;
  engine::Handle<engine::GameObject> piggyLightEffect;
  engine::Handle<engine::GameObject> watchButton;
  engine::Handle<engine::GameObject> watchButtonDisabled;
  int watchCount = 0;

  void SetPiggyEntrance();
  void PiggyEntranceBtnClicked();
  void SetPiggyPopup();

  std::string TypeName() const override { return "PiggyBank"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Start() override;

 private:
  // The saved content as the bank can hold it.
  std::int32_t Bank() const;
};

}  // namespace tritile
