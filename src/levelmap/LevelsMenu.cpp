/*
 * Draws one city's level select from a LevelsMenuPaging object, which owns the current page and
 * decides what each button shows. InitLevelMenu must come first to create that object;
 * GenerateLevelMenu then builds the buttons. An arrow press moves the page in the paging object,
 * and TurnPage redraws the labels and the buttons from it.
 */
#include "levelmap/LevelsMenu.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "foundation/SaveStore.h"
#include "levelmap/LevelPrefab.h"
#include "levelmap/SavedLevelProgress.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"

namespace tritile {
namespace {

// A dimmed arrow still takes the press (the page is built again), it only
// shows that it leads nowhere.
void Dim(engine::Button* button, bool leadsSomewhere) {
  if (!button) return;
  if (auto* image = button->gameObject().GetComponent<engine::Image>()) {
    engine::Color c = image->color();
    c.a = leadsSomewhere ? 1.0f : 0.45f;
    image->SetColor(c);
  }
}

}  // namespace

void LevelsMenu::Awake() {
  On("NextPageButtonClicked", [this] { NextPageButtonClicked(); });
  On("PrevPageButtonClicked", [this] { PrevPageButtonClicked(); });
}

// Replaces the paging object, so the page reached in the city shown before is forgotten. Only the
// labels and arrows are refreshed here; the old buttons stay until GenerateLevelMenu is called.
void LevelsMenu::InitLevelMenu(int cityId) {
  paging_.emplace(cityId);
  thisCityID = cityId;
  maxLevel = paging_->maxLevel();
  pageNum = paging_->pageNum();
  totalPages = paging_->totalPages();
  if (cityText) cityText->SetText(std::to_string(cityId));
  ShowPageNumbers();
}

void LevelsMenu::ShowPageNumbers() {
  if (!paging_) return;
  // pageNum is a copy for display, taken again after each turn. Changing it does not move the
  // page.
  pageNum = paging_->pageNum();
  if (pageText) pageText->SetText(paging_->PageText());
  Dim(prevPageButton.get(), paging_->HasPrevPage());
  Dim(nextPageButton.get(), paging_->HasNextPage());
}

void LevelsMenu::CleanPreviousPage() {
  for (engine::GameObject* row : {row1.get(), row2.get(), row3.get()}) {
    if (!row) continue;
    // Goes from the last child to the first, because each pass takes a child out of the row and
    // would shift the indexes of those after it.
    for (int i = row->childCount() - 1; i >= 0; --i) {
      engine::GameObject* child = row->GetChild(i);
      // Destroyed objects leave at the end of the frame: take them out of
      // the row now, so the new page is all the row holds.
      child->SetActive(false);
      child->SetParent(nullptr, false);
      world().Destroy(child);
    }
  }
}

void LevelsMenu::GenerateLevelMenu() {
  // Runs before the checks below, so when the paging, the save or the prefab is missing the rows
  // end up empty rather than showing an old page.
  CleanPreviousPage();
  const SaveStore* save = world().Get<SaveStore>();
  if (!paging_ || !save || !levelPrefab.build) return;
  const engine::Handle<engine::GameObject> rows[] = {row1, row2, row3};
  int placeInRow = 0;
  int lastRow = 0;
  for (const LevelsMenuPaging::Button& b : paging_->PageButtons(*save)) {
    // Rows are numbered from 1 in the paging and from 0 in this array.
    engine::GameObject* row = rows[b.row - 1].get();
    if (!row) continue;
    // The place restarts at each new row, which relies on the buttons arriving sorted by row.
    if (b.row != lastRow) placeInRow = 0;
    lastRow = b.row;
    engine::GameObject& button = world().Instantiate(levelPrefab, row);
    // Centres a full row on its parent: with five buttons half is 2, so a spacing of 170 gives
    // -340, -170, 0, 170 and 340. A shorter row keeps the same left edge.
    const float half = (LevelsMenuPaging::buttonsPerRow - 1) * 0.5f;
    button.SetLocalPosition({(static_cast<float>(placeInRow) - half) * buttonSpacing, 0});
    ++placeInRow;
    if (auto* level = button.GetComponent<LevelPrefab>()) {
      // A count outside 0-3 is passed on as it is: the button then keeps
      // its template's stars.
      const int stars = b.stars.value_or(-1);
      level->LoadLevelData(b.globalLevel, b.localLevel, stars, b.locked);
    }
  }
  if (starsText) starsText->SetText(paging_->StarsText(*save));
}

void LevelsMenu::NextPageButtonClicked() {
  if (!paging_) return;
  paging_->NextPage();
  // The paging stops at the last page, so a press there plays the sound and builds the same page
  // again.
  TurnPage();
}

void LevelsMenu::PrevPageButtonClicked() {
  if (!paging_) return;
  paging_->PrevPage();
  TurnPage();
}

void LevelsMenu::TurnPage() {
  SoundManager::PlaySound(world(), sounds::levelPagination);
  ShowPageNumbers();
  GenerateLevelMenu();
}

// Takes the city as an argument and leaves the paging alone, so it works for any city, even before
// InitLevelMenu; without a save it gives 0.
int LevelsMenu::SumCityStars(int cityID) const {
  const SaveStore* save = world().Get<SaveStore>();
  return save ? SavedLevelProgress::SumCityStars(*save, cityID) : 0;
}

void LevelsMenu::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["thisCityID"] = thisCityID;
  fields["maxLevel"] = maxLevel;
  fields["pageNum"] = pageNum;
  fields["totalPages"] = totalPages;
  fields["levelsPerPage"] = levelsPerPage;
}

}  // namespace tritile
