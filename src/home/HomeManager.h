#pragma once

#include <string>
#include <vector>

#include "dailyreward/DayAdvance.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tritile {

// The look of the home start button for the next level.
enum class StartButtonLook { normal, hard, superHard };

// The home scene's controller: first-start defaults, the coin counters of
// every page, the start button and its three looks, the home page's
// dress-up entry, gold-brick slider and balloon, and the once-a-day routine
// (the free spin of the wheel, the challenge reset, the retention records
// and the step of the daily gift calendar).
class HomeManager : public engine::Component {
 public:
  // The counters at the top of the screen, shown on every page.
  engine::Handle<engine::Text> coinText;
  engine::Handle<engine::Text> pawCoinText;
  // Counters that a page shows of its own; kept in step with the two above.
  std::vector<engine::Handle<engine::Text>> pageCoinTexts;
  std::vector<engine::Handle<engine::Text>> pagePawCoinTexts;

  engine::Handle<engine::Image> startButtonImage;
  engine::Handle<engine::GameObject> normalStartButton;
  engine::Handle<engine::GameObject> hardStartButton;
  engine::Handle<engine::GameObject> superHardStartButton;
  std::string normalIcon = "ui/buttonGreen";
  std::string hardIcon = "ui/buttonRed";
  std::string superHardIcon = "ui/buttonPurple";

  // The home page's dress-up entry: the mark that says one more item can
  // be bought. The done / total bars and texts of the current stage (on the
  // entry and on the stage's page).
  engine::Handle<engine::GameObject> dressUpNotice;
  std::vector<engine::Handle<engine::Image>> dressUpProgressBars;
  std::vector<engine::Handle<engine::Text>> dressUpProgressTexts;

  // What the pages of the later tabs show of the player's progress.
  engine::Handle<engine::Text> challengeLevelText;
  engine::Handle<engine::Text> albumBackgroundsText;
  engine::Handle<engine::Text> albumThemesText;

  engine::Handle<engine::GameObject> goldBrickSlider;
  engine::Handle<engine::GameObject> goldBrickSliderLock;
  engine::Handle<engine::GameObject> balloon;

  // Writes the first-start value of every missing saved key. Runs when the
  // controller is created, before any component of the scene starts.
  void WriteFirstStartDefaults();
  void UpdateHomeSceneCoinBulletins(int newCoinCount);
  void UpdateHomeScenePawCoinBulletins();
  void SetStartBtn();
  void SetStartBtnHardState();
  void SetHardStartBtn();
  void SetSuperHardStartBtn();
  void SetGoldBrickSliderLockStatus();
  void ShowBalloonEntrance();
  // Plays "popupOpen" and opens the home lucky wheel for its free spin.
  void OpenDailyRewardLuckyWheel(const std::string& todaysDate);
  void ResetChallengeLevel();
  void SendRetentionLogsAfterDelay();
  void HomeSceneStartButtonClicked();

  // Which look the start button takes for a highest level.
  static StartButtonLook LookForLevel(int highestLevel);

  std::string TypeName() const override { return "HomeManager"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Coroutine OnceEveryDay();
  // The calendar keeps its own remembered day, so it is asked on every
  // visit and steps at most once per local day.
  void AdvanceDailyRewardCalendar();
  void ShowCalendarStep(DayAdvance step);
  void ShowPageProgress();
  void ShowLook(StartButtonLook look);
  StartButtonLook look_ = StartButtonLook::normal;
  int dressUpDone_ = 0;
  int dressUpTotal_ = 0;
};

}  // namespace tritile
