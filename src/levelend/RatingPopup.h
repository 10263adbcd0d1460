#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"

namespace tritile {

class SettingsMenu;

// Asks for one to five stars after a won level: five stars lead to the
// store listing, fewer to the feedback mail. Shown at most twice in a
// player's life, and never in the languages whose players it is held back
// from.
class RatingPopup : public engine::Component {
 public:
  std::array<engine::Handle<engine::GameObject>, 5> StarImages;
  engine::Handle<SettingsMenu> settingsMenuScript;
  engine::Handle<engine::Button> yesButton;
  int starsCount = 0;

  void ShowAndroidRatingPopup();
  bool IsBlockRatingLocale() const;
  void StarButtonClicked(int starID);
  void RatingPopupYesButtonClicked();
  // "Not yet": closes without a rating.
  void CloseButtonClicked();

  std::string TypeName() const override { return "RatingPopup"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Start() override;
  void OnEnable() override;
};

}  // namespace tritile
