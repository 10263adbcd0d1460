/*
 * Fills the milestone page from the save each time it is enabled, then animates the green bar in
 * Update until it reaches its target. The layout built in SetGreenBarAndIndicator supplies the
 * milestone, bar target and scroll position, so that step must come before the cards and the
 * scrolling. Button messages bound in Awake only move the scroll area and play a sound. Scene
 * handles are tested before use, so a page without some of them still sets the rest.
 */
#include "levelmap/MilestonePage.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "foundation/SaveStore.h"
#include "home/BgDB.h"
#include "levelmap/SavedLevelProgress.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/localization/Languages.h"

namespace tritile {
namespace {

// The label text that marks a card as not yet translated; SetCardLangs compares against it
// exactly.
constexpr const char* kNewScene = "New Scene";

}  // namespace

void MilestonePage::Awake() {
  On("ResetButtonClicked", [this] { ResetButtonClicked(); });
  On("ScrollUpButtonClicked", [this] { ScrollUpButtonClicked(); });
  On("ScrollDownButtonClicked", [this] { ScrollDownButtonClicked(); });
}

void MilestonePage::OnEnable() { SetMilestonePage(); }

void MilestonePage::SetMilestonePage() {
  const SaveStore* save = world().Get<SaveStore>();
  const int highest = save ? SavedLevelProgress::HighestLevel(*save) : 1;
  SetGreenBarAndIndicator(highest);
  SetCardsStatus();
  SetCardLangs();
  ResetScreenPosition();
}

// Dropping both optionals makes milestoneID() and barTarget() read 0, so every card from 1 on
// shows as ahead, Update stops moving the bar and the view stays where it was.
void MilestonePage::SetGreenBarAndIndicator(int highestLevel) {
  BgDB* db = BgDB::instance(world());
  // Without the unlock database (or with a table that could not be read)
  // there are no milestones to show the way through.
  if (!db || !db->loaded()) {
    layout_.reset();
    growth_.reset();
    return;
  }
  layout_.emplace(*db, highestLevel);
  if (levelIndicatorText) levelIndicatorText->SetText(layout_->IndicatorText());
  if (resetButtonText) resetButtonText->SetText(layout_->IndicatorText());
  growth_.emplace(layout_->StartGrowth());
  ShowBar(layout_->BarStart());
}

// Frame returns the height before adding this frame's growth, so the first update draws the start
// height once more.
void MilestonePage::Update(float dt) {
  if (!growth_ || !growth_->growing()) return;
  ShowBar(growth_->Frame(dt));
}

void MilestonePage::ShowBar(float height) {
  shownHeight_ = height;
  if (greenBar) greenBar->SetSize({MilestonePageLayout::barWidth, height});
  if (levelIndicator) {
    engine::Vec2 at = levelIndicator->localPosition();
    at.y = height;
    levelIndicator->SetLocalPosition(at);
  }
  // Each fill gets the part of the bar inside its row. With bottom 170, row height 366 and bar
  // height 300, filled is 130 and the fill's centre sits at (130 - 366) / 2 = -118, which keeps
  // its lower edge on the row's bottom.
  for (const BarSegment& segment : barSegments) {
    if (!segment.fill) continue;
    const float filled = std::clamp(height - segment.bottom, 0.0f, segment.height);
    segment.fill->SetSize({MilestonePageLayout::barWidth, filled});
    segment.fill->SetLocalPosition({0, (filled - segment.height) * 0.5f});
  }
  // The indicator moved: show it when it comes into the view.
  if (scrollArea) scrollArea->Refresh();
}

void MilestonePage::SetCardsStatus() {
  const int milestone = milestoneID();
  // Card 0 is skipped. At milestone 3, cards 1 and 2 are reached, while card 3 itself is still
  // ahead.
  for (std::size_t k = 1; k < cards.size(); ++k) {
    const bool reached = static_cast<int>(k) < milestone;
    if (cards[k].reached) cards[k].reached->SetActive(reached);
    if (cards[k].ahead) cards[k].ahead->SetActive(!reached);
  }
}

void MilestonePage::SetCardLangs() {
  if (!languages) return;
  for (CardParts& card : cards) {
    // Only the first label is tested; the second is translated along with it.
    if (!card.firstLabel || card.firstLabel->text() != kNewScene) continue;
    card.firstLabel->SetText(languages->TranslateNewScene(card.firstLabel.get()));
    if (card.secondLabel) card.secondLabel->SetText(languages->TranslateNewScene(card.secondLabel.get()));
  }
}

void MilestonePage::ResetScreenPosition() {
  if (scrollArea && layout_) scrollArea->SetVerticalPosition(layout_->ScrollPosition());
}

void MilestonePage::ResetButtonClicked() {
  SoundManager::PlaySound(world(), sounds::levelPagination);
  ResetScreenPosition();
}

void MilestonePage::ScrollUpButtonClicked() {
  SoundManager::PlaySound(world(), sounds::levelPagination);
  // Further up the page lie the later milestones: the content moves down.
  if (scrollArea) scrollArea->ScrollBy(-MilestonePageLayout::cardSpacing);
}

void MilestonePage::ScrollDownButtonClicked() {
  SoundManager::PlaySound(world(), sounds::levelPagination);
  if (scrollArea) scrollArea->ScrollBy(MilestonePageLayout::cardSpacing);
}

void MilestonePage::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["milestoneID"] = milestoneID();
  fields["barHeight"] = shownHeight_;
  fields["barTarget"] = barTarget();
  fields["indicator"] = levelIndicatorText ? levelIndicatorText->text() : std::string();
  fields["scrollPosition"] = scrollArea ? scrollArea->verticalPosition() : 0.0f;
  // Counts the objects actually switched on, not the number the milestone implies.
  int reached = 0;
  for (std::size_t k = 1; k < cards.size(); ++k) {
    if (cards[k].reached && cards[k].reached->activeSelf()) ++reached;
  }
  fields["cardsReached"] = reached;
}

}  // namespace tritile
