#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levelmap/LevelsMenuPaging.h"

namespace tritile {

// The level select of one city: pages of 15 level buttons in three rows of
// five, the page arrows and the city's stars. Built again every time a city
// is opened and every time the page turns.
class LevelsMenu : public engine::Component {
 public:
  engine::Handle<engine::GameObject> row1;
  engine::Handle<engine::GameObject> row2;
  engine::Handle<engine::GameObject> row3;
  // Builds one level button (with a LevelPrefab on it) under a row.
  engine::Prefab levelPrefab;
  engine::Handle<engine::Text> starsText;
  engine::Handle<engine::Text> pageText;
  // The city's number, under the menu's title.
  engine::Handle<engine::Text> cityText;
  // Drawn dimmed on the first and on the last page.
  engine::Handle<engine::Button> prevPageButton;
  engine::Handle<engine::Button> nextPageButton;
  // The spacing of the buttons in a row.
  float buttonSpacing = 170.0f;

  int levelsPerPage = LevelsMenuPaging::levelsPerPage;
  int totalPages = 1;
  int pageNum = 1;
  int maxLevel = 0;
  int thisCityID = 0;

  void InitLevelMenu(int cityId);
  void GenerateLevelMenu();
  void CleanPreviousPage();
  void NextPageButtonClicked();
  void PrevPageButtonClicked();
  int SumCityStars(int cityID) const;

  std::string TypeName() const override { return "LevelsMenu"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;

 private:
  void TurnPage();
  void ShowPageNumbers();

  std::optional<LevelsMenuPaging> paging_;
};

}  // namespace tritile
