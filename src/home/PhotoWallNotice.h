#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace tritile {

// The photo-wall button of the win panel leads home with the photo wall to
// be opened over the home page. Until the wall itself is part of the home
// scene, this says so plainly instead: a notice that the wall is coming and
// that the photos collected are kept for it (they are: a photo belongs to
// every won level of its list).
class PhotoWallNotice : public engine::Component {
 public:
  engine::Handle<engine::GameObject> noticePopup;

  void CloseButtonClicked();

  std::string TypeName() const override { return "PhotoWallNotice"; }

 protected:
  void Start() override;
};

}  // namespace tritile
