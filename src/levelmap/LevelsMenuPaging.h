#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tritile {

class SaveStore;

// The level select of one city without its scene: pages of 15 buttons in
// three rows of five, the page arrows, and for each button its level, its
// lock and its stars as saved.
class LevelsMenuPaging {
 public:
  static constexpr std::int32_t levelsPerPage = 15;
  static constexpr std::int32_t buttonsPerRow = 5;

  // One level button of the page on show.
  struct Button {
    std::int32_t row = 1;  // 1, 2 or 3
    std::int32_t localLevel = 0;
    std::int32_t globalLevel = 0;
    // Above "HighestLevel": shows the lock, no number and no stars, and
    // cannot be tapped.
    bool locked = true;
    // 0-3 as saved; none keeps the template's stars.
    std::optional<std::int32_t> stars;
    bool operator==(const Button&) const = default;
  };

  // A menu always opens on page 1. An id that is no city has no levels and
  // one empty page.
  explicit LevelsMenuPaging(std::int32_t cityID);

  std::int32_t thisCityID() const { return cityID; }
  std::int32_t maxLevel() const { return levelCount; }
  std::int32_t totalPages() const { return pages; }
  std::int32_t pageNum() const { return page; }
  // "page/pages", as the page label reads.
  std::string PageText() const;

  // Next is capped at the last page and previous floored at the first; the
  // page is built again either way.
  void NextPage();
  void PrevPage();
  // Whether the arrow would move: the arrows are drawn dimmed when not.
  bool HasNextPage() const { return page < pages; }
  bool HasPrevPage() const { return page > 1; }

  // The buttons of the page on show, in order, from the saved progress.
  std::vector<Button> PageButtons(const SaveStore& save) const;
  // "stars/most" of the whole city, as the menu's star label reads.
  std::string StarsText(const SaveStore& save) const;

 private:
  std::int32_t cityID;
  std::int32_t levelCount;
  std::int32_t pages;
  std::int32_t page = 1;
};

}  // namespace tritile
