#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "levelmap/MilestonePageLayout.h"

namespace tritile {

class Languages;

// The milestone page of the home scene: a green bar that grows up a column
// of one card per milestone to the highest level reached, the level
// indicator riding on its top, the cards reached so far and those ahead, and
// a scroll area that opens on the current milestone's card. Everything is
// set again each time the page is shown.
class MilestonePage : public engine::Component {
 public:
  // The bar's fill: its height is the bar's height. The page draws it as one
  // segment per card row (the scroll area shows only whole rows), each
  // filled as far as the bar reaches into it.
  engine::Handle<engine::GameObject> greenBar;
  struct BarSegment {
    // Centred in its row; the fill grows up from the row's bottom.
    engine::Handle<engine::GameObject> fill;
    // The bar heights the row spans.
    float bottom = 0.0f;
    float height = 0.0f;
  };
  std::vector<BarSegment> barSegments;
  engine::Handle<engine::GameObject> levelIndicator;
  engine::Handle<engine::Text> levelIndicatorText;
  // The reset button's label: the level it takes the view back to.
  engine::Handle<engine::Text> resetButtonText;

  // One entry per card, card 0 (the start) first. A card's reached look
  // shows its reward marks; its ahead look shows the lock.
  struct CardParts {
    engine::Handle<engine::GameObject> reached;
    engine::Handle<engine::GameObject> ahead;
    // The card's two labels, first the one on its reached look.
    engine::Handle<engine::Text> firstLabel;
    engine::Handle<engine::Text> secondLabel;
  };
  std::vector<CardParts> cards;

  engine::Handle<engine::ScrollView> scrollArea;
  engine::Handle<Languages> languages;

  void SetMilestonePage();
  void SetGreenBarAndIndicator(int highestLevel);
  void SetCardsStatus();
  void SetCardLangs();
  void ResetScreenPosition();
  void ResetButtonClicked();
  // The page's arrows: one card up or down.
  void ScrollUpButtonClicked();
  void ScrollDownButtonClicked();

  // The bar's height as shown now, and where it is headed.
  float barHeight() const { return shownHeight_; }
  float barTarget() const { return layout_ ? layout_->BarTarget() : 0.0f; }
  int milestoneID() const { return layout_ ? layout_->milestoneID() : 0; }

  std::string TypeName() const override { return "MilestonePage"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update(float dt) override;

 private:
  void ShowBar(float height);

  std::optional<MilestonePageLayout> layout_;
  std::optional<MilestonePageLayout::Growth> growth_;
  float shownHeight_ = 0.0f;
};

}  // namespace tritile
