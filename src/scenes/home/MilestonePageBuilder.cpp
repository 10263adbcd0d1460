#include "scenes/home/MilestonePageBuilder.h"

#include <algorithm>
#include <string>

#include "engine/World.h"
#include "engine/ui/ScrollView.h"
#include "home/BgDB.h"
#include "levelmap/MilestonePage.h"
#include "levelmap/MilestonePageLayout.h"
#include "presentation/localization/LabelKeys.h"
#include "presentation/localization/Languages.h"

namespace tritile {
namespace {

using engine::Vec2;
using Layout = MilestonePageLayout;

// The page fills the screen between the coin counters and the tab bar; its
// header and a band at the foot are drawn over the scroll area and hide the
// rows that stick out of it.
constexpr float kPageTop = 800;
constexpr float kPageBottom = -960;
constexpr float kHeaderBottom = 690;
constexpr float kViewBottom = -760;
constexpr float kOverhang = 110;

constexpr float kBarX = -360;
constexpr Vec2 kCardAt{30, 0};
constexpr Vec2 kCardSize{600, 300};
constexpr Vec2 kPictureAt{-170, 0};
constexpr Vec2 kTitleAt{110, 50};
constexpr Vec2 kTitleSize{330, 90};
constexpr Vec2 kCaptionAt{95, -60};

constexpr engine::Color kPageColour{1.0f, 0.96f, 0.88f, 1};
constexpr engine::Color kTrackColour{0.80f, 0.74f, 0.66f, 1};
constexpr engine::Color kFillColour{0.42f, 0.80f, 0.30f, 1};
// The ahead look greys the card over.
constexpr engine::Color kAheadVeil{0.55f, 0.52f, 0.5f, 0.55f};

// The bar height at which a milestone's card stands: the height the bar
// reaches when the milestone is done.
float CardHeight(int milestone) {
  return Layout::firstCardHeight + static_cast<float>(milestone - 1) * Layout::cardSpacing;
}

std::string RewardPicture(const BgDB& db, const MilestoneReward& reward) {
  const auto id = static_cast<std::size_t>(std::max(reward.unlockingID, 0));
  switch (reward.type) {
    case MilestoneType::theme:
      return id < db.unlockThemeImagesDatabase.size() ? db.unlockThemeImagesDatabase[id] : "";
    case MilestoneType::bg:
      return id < db.bgDatabase.size() ? db.bgDatabase[id] : "";
    case MilestoneType::gold:
      return "ui/coin";
  }
  return "";
}

// One of the card's two looks, with its label: the reached look shows the
// reward with a star, the ahead look the same greyed with a lock.
engine::Text& CardLook(SceneKit& kit, engine::GameObject& card, const std::string& name, const BgDB& db,
                       const MilestoneReward& reward, bool reached) {
  engine::GameObject& look = kit.Object(name, card, {0, 0}, kCardSize);
  const std::string picture = RewardPicture(db, reward);
  const Vec2 pictureSize = reward.type == MilestoneType::bg ? Vec2{140, 240} : Vec2{210, 210};
  engine::Image& image = kit.Image("Reward", look, picture, kPictureAt, pictureSize);
  image.SetPreserveAspect(true);
  std::string title = "New Scene";
  if (reward.type == MilestoneType::gold) title = "x" + std::to_string(reward.unlockingID);
  if (reward.type == MilestoneType::theme) title = "New Theme";
  engine::Text& label = kit.Text("Label", look, title, kTitleAt, kTitleSize, 48);
  label.SetColor(SceneKit::kPanelInk);
  if (reward.type == MilestoneType::theme) kit.Localize(label, LabelKeys::newTheme);
  if (reached) {
    kit.Image("ReachedMark", look, "ui/star", {250, 110}, {90, 90});
  } else {
    kit.Image("Veil", look, "ui/panel", {0, 0}, kCardSize).SetColor(kAheadVeil);
    kit.Image("Lock", look, "ui/lock", {kPictureAt.x, kPictureAt.y}, {110, 110});
  }
  return label;
}

void BuildRows(SceneKit& kit, engine::GameObject& content, MilestonePage& page, const BgDB& db) {
  // The start: a flag below the first card.
  engine::GameObject& start = kit.Object("Card0", content, {0, -110}, {1000, 150});
  kit.Image("Flag", start, "ui/badge", {kBarX, 0}, {110, 110});
  page.cards.push_back({});

  const int last = static_cast<int>(db.milestoneRewards.size()) - 1;
  for (int k = 1; k <= last; ++k) {
    const float height = CardHeight(k);
    engine::GameObject& row =
        kit.Object("Card" + std::to_string(k), content, {0, height}, {1000, Layout::cardSpacing});
    // The bar's piece in this row: from the row's bottom (the bar's foot for
    // the first row) to its top.
    const float bottom = std::max(0.0f, height - Layout::cardSpacing * 0.5f);
    const float top = height + Layout::cardSpacing * 0.5f;
    const float segmentMid = (bottom + top) * 0.5f - height;
    engine::Image& track =
        kit.Image("Track", row, "ui/backdrop", {kBarX, segmentMid}, {Layout::barWidth, top - bottom});
    track.SetColor(kTrackColour);
    engine::Image& fill = kit.Image("Fill", track.gameObject(), "ui/backdrop", {0, 0}, {Layout::barWidth, 0});
    fill.SetColor(kFillColour);
    page.barSegments.push_back({fill.gameObject(), bottom, top - bottom});
    kit.Image("Node", row, "ui/badge", {kBarX, 0}, {90, 90});

    engine::GameObject& card = kit.Image("Card", row, "ui/panel", kCardAt, kCardSize).gameObject();
    const MilestoneReward& reward = db.milestoneRewards[static_cast<std::size_t>(k)];
    engine::Text& first = CardLook(kit, card, "Reached", db, reward, true);
    engine::Text& second = CardLook(kit, card, "Ahead", db, reward, false);
    const int level = k < static_cast<int>(db.milestoneLevel.size()) ? db.milestoneLevel[static_cast<std::size_t>(k)] : 0;
    kit.Text("Level", card, "Lv. " + std::to_string(level), kCaptionAt, {380, 70}, 44)
        .SetColor(SceneKit::kPanelInk);
    page.cards.push_back({card.Find("Reached"), card.Find("Ahead"), first, second});
  }
}

}  // namespace

void BuildMilestonePage(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller) {
  (void)controller;
  engine::World& world = canvas.world();
  engine::GameObject& pageObject = kit.Object("MilestonePage", canvas, {0, 0}, {1080, 1920});
  auto& page = pageObject.AddComponent<MilestonePage>();
  if (engine::GameObject* languages = world.Find("Canvas/Languages")) {
    page.languages = languages->GetComponent<Languages>();
  }

  const float pageHeight = kPageTop - kPageBottom;
  kit.Image("Background", pageObject, "ui/backdrop", {0, (kPageTop + kPageBottom) * 0.5f}, {1080, pageHeight}, true)
      .SetColor(kPageColour);

  // The scroll area: the content's origin is the bar's foot, placed so that
  // at the reset position the current milestone's card is in the middle.
  const float viewHeight = kHeaderBottom - kViewBottom;
  engine::GameObject& area =
      kit.Object("ScrollArea", pageObject, {0, (kHeaderBottom + kViewBottom) * 0.5f}, {1080, viewHeight});
  engine::GameObject& content = kit.Object("Content", area, {0, -(kHeaderBottom + kViewBottom) * 0.5f}, {1080, 10});
  auto& scroll = area.AddComponent<engine::ScrollView>();
  scroll.content = content;
  scroll.overhang = kOverhang;

  BgDB* db = BgDB::instance(world);
  if (db && db->loaded()) BuildRows(kit, content, page, *db);

  // The bar as one piece, as tall as it has grown; the rows draw it.
  page.greenBar = kit.Object("GreenBar", content, {kBarX, 0}, {Layout::barWidth, 0});
  engine::GameObject& indicator = kit.Image("LevelIndicator", content, "ui/plate", {kBarX, 0}, {190, 70}).gameObject();
  page.levelIndicator = indicator;
  page.levelIndicatorText = kit.Text("Text", indicator, "Lv. 1", {0, 0}, {180, 64}, 40);

  // The scroll area's content moves between the view of the first card and
  // that of the last.
  if (db && db->loaded()) {
    const int last = static_cast<int>(db->milestoneRewards.size()) - 1;
    scroll.SetBounds(Layout::ScrollPositionOf(std::max(last, 1)), Layout::ScrollPositionOf(1));
  }
  page.scrollArea = scroll;

  // Drawn over the scroll area: the header and the foot band.
  engine::Image& header = kit.Image("Header", pageObject, "ui/backdrop", {0, (kPageTop + kHeaderBottom) * 0.5f},
                                    {1080, kPageTop - kHeaderBottom}, true);
  header.SetColor(kPageColour);
  kit.Localize(kit.Text("Title", header.gameObject(), "Milestone", {0, 0}, {600, 100}, 64), LabelKeys::milestone)
      .SetColor(SceneKit::kPanelInk);
  kit.Image("Foot", pageObject, "ui/backdrop", {0, (kViewBottom + kPageBottom) * 0.5f},
            {1080, kViewBottom - kPageBottom}, true)
      .SetColor(kPageColour);

  // Back to the current milestone, and one card up or down.
  // The reset button reads the level it goes back to, as the indicator does.
  engine::Button& reset =
      kit.Button("ResetButton", pageObject, "ui/buttonGreen", "Lv. 1", {370, 745}, {220, 90}, {});
  reset.AddMessage(pageObject, "ResetButtonClicked");
  page.resetButtonText = reset.gameObject().FindChild("Label")->GetComponent<engine::Text>();
  engine::Button& up = kit.Button("ScrollUpButton", pageObject, "map/arrow", "", {440, 600}, {110, 110}, {});
  up.gameObject().SetLocalRotation(90);
  up.AddMessage(pageObject, "ScrollUpButtonClicked");
  engine::Button& down = kit.Button("ScrollDownButton", pageObject, "map/arrow", "", {440, -690}, {110, 110}, {});
  down.gameObject().SetLocalRotation(-90);
  down.AddMessage(pageObject, "ScrollDownButtonClicked");

  // The navigator shows the page when its tab is pressed.
  pageObject.SetActive(false);
}

}  // namespace tritile
