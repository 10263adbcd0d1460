#pragma once

#include <string>

#include "ads/AdUnits.h"
#include "engine/Component.h"

namespace tritile {

// A banner of its own for a scene that wants one without the gateway: when
// its scene starts it starts the ad service and asks for a plain-size
// bottom banner of its own unit.
class GameBanner final : public engine::Component {
 public:
  std::string unitId{AdUnits::gameBanner};

  // Replaces the banner this component asked for before, if any.
  void RequestBanner();

  std::string TypeName() const override { return "GameBanner"; }

 protected:
  void Start() override { RequestBanner(); }

 private:
  bool hasBanner_ = false;
};

}  // namespace tritile
