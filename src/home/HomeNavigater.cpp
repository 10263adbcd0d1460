/*
 * Switches the home scene between its five tab pages. Each tab action goes through
 * NavigaterClicked, which remembers the page in HomeRun and then calls the matching Open method;
 * Start uses the remembered id to open the same page when the scene is loaded again. Each Open
 * method marks its tab, hides the other pages and records itself in openPage_. The challenge lock
 * is kept in the scene: InitNavigatorBar sets the lock object from the save, and later taps read
 * that object.
 */
#include "home/HomeNavigater.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/ui/ParticleEffect.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "home/BgDB.h"
#include "home/ChallengeTuning.h"
#include "home/DressUpTuning.h"
#include "home/HomeRun.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/tips/TipBanner.h"

namespace tritile {

namespace {

constexpr const char* kIsClicked = "IsClicked";

}  // namespace

void HomeNavigater::Awake() {
  On("OpenMakeupTab", [this] { NavigaterClicked(1); });
  On("OpenChallengeTab", [this] { NavigaterClicked(2); });
  On("OpenHomeTab", [this] { NavigaterClicked(3); });
  On("OpenMilestoneTab", [this] { NavigaterClicked(4); });
  On("OpenAlbumTab", [this] { NavigaterClicked(5); });
}

void HomeNavigater::Start() {
  CheckWired({{"navigatorBar", bool(navigatorBar)},
              {"backToGameBar", bool(backToGameBar)},
              {"challengeTabLocked", bool(challengeTabLocked)},
              {"challengePage", bool(challengePage)},
              {"albumPage", bool(albumPage)}});
  InitNavigatorBar();
  const HomeRun* run = world().Get<HomeRun>();
  // Calls the Open methods directly, not NavigaterClicked, so a restored page brings no click
  // sound or star effect and leaves homeScenePageID as it is.
  switch (run ? run->homeScenePageID : HomeRun::mainPage) {
    case 1: OpenMakeupPage(); break;
    case 2: OpenChallengePage(); break;
    case 3: OpenHomePage(); break;
    case 4: OpenMilestonePage(); break;
    case 5: OpenAlbumPage(); break;
    // 6 is the home page as built, with the photo wall's notice over it.
    default: break;
  }
}

bool HomeNavigater::ChallengeTabLocked() const {
  // Reads the lock object and not the save, so the answer holds once InitNavigatorBar has run.
  // With no lock object wired, the tab counts as open.
  return challengeTabLocked && challengeTabLocked->activeSelf();
}

void HomeNavigater::InitNavigatorBar() {
  const SaveStore& save = *world().Get<SaveStore>();
  // Either condition can open the tab: a saved value other than "no", or having entered level 11
  // or higher. A key that is absent counts as "no".
  const bool locked = save.GetString(keys::ChallengeUnlocked, "no") == "no" &&
                      save.GetInt(keys::HighestEnteredLevel, 1) <= ChallengeTuning::challengeUnlockLevel;
  Show(challengeTabLocked, locked);
  Show(albumNewMark, save.GetInt(keys::AlbumNewTagThemeID) > 0 || save.GetInt(keys::AlbumNewTagBgID) > 0);
  const HomeRun* run = world().Get<HomeRun>();
  const bool backToGame = run && run->showBackToGameBtn;
  // The two bars get opposite values, so one replaces the other.
  Show(navigatorBar, !backToGame);
  Show(backToGameBar, backToGame);
  InitMilestoneCard();
}

void HomeNavigater::InitMilestoneCard() {
  BgDB* db = BgDB::instance(world());
  // Without tables the card keeps what the scene shows, since the result fields would describe no
  // real milestone.
  if (!db || !db->loaded()) return;
  // Overwrites BgDB's shared result fields, so they are read straight afterwards. If milestones
  // end at levels 10 and 25, highest level 14 gives local 4 of 15, and the card shows "4/15".
  db->GetMilestone(world().Get<SaveStore>()->GetInt(keys::HighestLevel, 1));
  // Keeps the division below valid when the total is 0.
  const int total = db->milestoneTotalLevels > 0 ? db->milestoneTotalLevels : 1;
  if (milestoneCardBar) {
    milestoneCardBar->SetFillAmount(static_cast<float>(db->milestoneLocalLevelId) / static_cast<float>(total));
  }
  if (milestoneCardText) {
    milestoneCardText->SetText(std::to_string(db->milestoneLocalLevelId) + "/" + std::to_string(total));
  }
}

void HomeNavigater::NavigaterClicked(int pageID) {
  SoundManager::PlaySound(world(), sounds::button);
  // A refused tap on the locked challenge tab must not become the page of
  // the next start: the page would open there with its tab still locked.
  const bool refused = pageID == 2 && ChallengeTabLocked();
  if (HomeRun* run = world().Get<HomeRun>(); run && !refused) run->homeScenePageID = pageID;
  // Stars come on for each tap, a refused one included; the challenge case hides them again once
  // its page is open.
  ShowStars(true);
  switch (pageID) {
    case 1: {
      if (navigatorCat) navigatorCat->gameObject().SetActive(false);
      OpenMakeupPage();
      // Comes after OpenMakeupPage because that call decides whether the Paris page is active. The
      // bubble follows the button hint once: with the hint hidden, later taps skip this block.
      if (dressUpButtonHint && dressUpButtonHint->activeSelf()) {
        dressUpButtonHint->SetActive(false);
        if (parisPage && parisPage->activeInHierarchy() && parisCharacter && parisCharacter->activeInHierarchy()) {
          Show(dressUpBubbleHint, true);
        }
      }
      break;
    }
    case 2: {
      if (refused) {
        engine::GameObject* banner = world().Find("Canvas/TipBanner");
        if (TipBanner* tips = banner ? banner->GetComponent<TipBanner>() : nullptr) {
          tips->ShowTip(TipsType::ChallengeLocked);
        }
        // Leaves the open page, the marked tab and openPage_ untouched.
        return;
      }
      if (tabCat) tabCat->SetTrigger("RemoveTabCat");
      OpenChallengePage();
      ShowStars(false);
      break;
    }
    case 3:
      if (navigatorCat) {
        // The two flags always change as a pair, and the old one is cleared first so that both are
        // not true at once. The milestone case writes the reverse.
        navigatorCat->SetBool("CatFromMilestoneToHome", false);
        navigatorCat->SetBool("CatFromHomeToMilestone", true);
      }
      OpenHomePage();
      break;
    case 4:
      if (navigatorCat) {
        navigatorCat->SetBool("CatFromHomeToMilestone", false);
        navigatorCat->SetBool("CatFromMilestoneToHome", true);
      }
      OpenMilestonePage();
      break;
    case 5: OpenAlbumPage(); break;
    default: break;
  }
}

void HomeNavigater::OpenMakeupPage() {
  MarkClickedTab(makeupTab);
  // Must come before the stage's page is shown, as it hides all three pages that can appear here.
  HideDressUpPages();
  Show(challengePage, false);
  Show(milestonePage, false);
  Show(albumPage, false);
  ShowHomePageButtons(false);
  const int stage = world().Get<SaveStore>()->GetInt(keys::MakeUpSceneID);
  if (stage == 1) {
    Show(parisPage, true);
  } else if (stage == 2) {
    Show(hawaiiPage, true);
  } else {
    // Takes in stage 0, when no stage is saved, as well as the stage reached when all pages are
    // done.
    Show(comingSoonPage, true);
  }
  openPage_ = 1;
}

void HomeNavigater::OpenChallengePage() {
  MarkClickedTab(challengeTab);
  Show(challengePage, true);
  // Made clickable on each opening, so a button disabled during an earlier visit works again.
  if (challengePlayButton) challengePlayButton->SetInteractable(true);
  HideDressUpPages();
  Show(milestonePage, false);
  Show(albumPage, false);
  ShowHomePageButtons(false);
  openPage_ = 2;
}

void HomeNavigater::OpenHomePage() {
  MarkClickedTab(homeTab);
  ShowHomePageButtons(true);
  HideDressUpPages();
  Show(challengePage, false);
  Show(milestonePage, false);
  Show(albumPage, false);
  // This and the dress-up entry below are hidden after ShowHomePageButtons(true), so they stay
  // hidden even if they are also in homePageButtons.
  Show(goldBrickSlider, false);
  if (world().Get<SaveStore>()->GetInt(keys::MakeUpSceneID) == DressUpTuning::dressUpAllDoneSceneID) {
    Show(dressUpEntry, false);
  }
  openPage_ = 3;
}

void HomeNavigater::OpenMilestonePage() {
  MarkClickedTab(milestoneTab);
  Show(milestonePage, true);
  HideDressUpPages();
  Show(challengePage, false);
  Show(albumPage, false);
  ShowHomePageButtons(false);
  openPage_ = 4;
}

void HomeNavigater::OpenAlbumPage() {
  MarkClickedTab(albumTab);
  Show(albumPage, true);
  HideDressUpPages();
  Show(challengePage, false);
  Show(milestonePage, false);
  ShowHomePageButtons(false);
  openPage_ = 5;
}

void HomeNavigater::MarkClickedTab(Tab tab) {
  for (int i = 0; i < tabCount; ++i) {
    // Writes every wired animator, so the previous tab is cleared in the same pass that marks the
    // new one. The order of tabAnimators must follow the Tab values.
    if (tabAnimators[i]) tabAnimators[i]->SetBool(kIsClicked, i == tab);
  }
}

void HomeNavigater::ShowHomePageButtons(bool shown) {
  for (auto& button : homePageButtons) Show(button, shown);
}

// The coming-soon page fills the screen like the dress-up pages, so it goes
// with them.
void HomeNavigater::HideDressUpPages() {
  Show(parisPage, false);
  Show(hawaiiPage, false);
  Show(comingSoonPage, false);
}

void HomeNavigater::Show(engine::Handle<engine::GameObject>& object, bool shown) {
  // An unwired object is skipped, so the Open methods can pass optional pages and marks without
  // testing them.
  if (object) object->SetActive(shown);
}

void HomeNavigater::ShowStars(bool shown) {
  for (auto& stars : starParticles) {
    if (!stars) continue;
    // Activated before Play, so the effect starts on an active object; when hiding, Play is
    // skipped.
    stars->SetActive(shown);
    if (!shown) continue;
    if (auto* effect = stars->GetComponent<engine::ParticleEffect>()) effect->Play();
  }
}

void HomeNavigater::DescribeFields(nlohmann::ordered_json& fields) const {
  // Start opens nothing for page 6, so this keeps its initial value until a tab is opened.
  fields["openPage"] = openPage_;
  fields["challengeLocked"] = ChallengeTabLocked();
}

}  // namespace tritile
