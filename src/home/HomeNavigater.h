#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tritile {

// The bar of five tabs at the bottom of the home scene and the pages they
// open: dress-up (1), challenge (2), home (3), milestones (4) and album (5).
// Page 6 is the home page with the photo wall over it; the bar opens
// nothing for it. The page asked for is kept in the run's HomeRun, so a
// reload of the scene, or a return from a level, reopens it.
class HomeNavigater : public engine::Component {
 public:
  enum Tab { makeupTab, challengeTab, homeTab, milestoneTab, albumTab, tabCount };

  // Each tab's animation has the bool "IsClicked": true on the open tab.
  std::array<engine::Handle<engine::Animator>, tabCount> tabAnimators;

  engine::Handle<engine::GameObject> navigatorBar;
  engine::Handle<engine::GameObject> backToGameBar;
  engine::Handle<engine::GameObject> challengeTabLocked;
  engine::Handle<engine::GameObject> albumNewMark;
  engine::Handle<engine::Image> milestoneCardBar;
  engine::Handle<engine::Text> milestoneCardText;

  // What the home page shows: its own buttons and everything of the home
  // screen that the other pages cover (the start button, the title).
  std::vector<engine::Handle<engine::GameObject>> homePageButtons;
  // The dress-up entry, hidden once every stage is done.
  engine::Handle<engine::GameObject> dressUpEntry;
  engine::Handle<engine::GameObject> goldBrickSlider;

  engine::Handle<engine::GameObject> parisPage;
  engine::Handle<engine::GameObject> hawaiiPage;
  engine::Handle<engine::GameObject> comingSoonPage;
  engine::Handle<engine::GameObject> challengePage;
  engine::Handle<engine::Button> challengePlayButton;
  engine::Handle<engine::GameObject> milestonePage;
  engine::Handle<engine::GameObject> albumPage;

  // Sparkles over the bar when a tab is pressed.
  std::array<engine::Handle<engine::GameObject>, 2> starParticles;

  // Optional: the cats that walk along the bar and the dress-up hints.
  engine::Handle<engine::Animator> navigatorCat;
  engine::Handle<engine::Animator> tabCat;
  engine::Handle<engine::GameObject> dressUpButtonHint;
  engine::Handle<engine::GameObject> dressUpBubbleHint;
  engine::Handle<engine::GameObject> parisCharacter;

  void NavigaterClicked(int pageID);
  void OpenMakeupPage();
  void OpenChallengePage();
  void OpenHomePage();
  void OpenMilestonePage();
  void OpenAlbumPage();
  void InitNavigatorBar();
  void InitMilestoneCard();

  // The page now open (1 to 5), 0 before any was opened.
  int openPage() const { return openPage_; }

  std::string TypeName() const override { return "HomeNavigater"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void MarkClickedTab(Tab tab);
  void ShowHomePageButtons(bool shown);
  void HideDressUpPages();
  static void Show(engine::Handle<engine::GameObject>& object, bool shown);
  void ShowStars(bool shown);
  bool ChallengeTabLocked() const;

  int openPage_ = 0;
};

}  // namespace tritile
