/*
 * Fills the home screen from the save and runs the daily routine. Awake sets the coin counters,
 * then Start chooses the start button's look and shows the other entries while OnceEveryDay waits
 * in a coroutine. That routine may reset the challenge level, which the balloon and the challenge
 * page display, so both are drawn again afterwards. Pressing the start button copies the highest
 * level into the current one before the game scene is loaded.
 */
#include "home/HomeManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "analytics/ZentuvaSDK.h"
#include "dailyreward/DailyReward.h"
#include "dailyreward/DailyRewardCalendar.h"
#include "engine/World.h"
#include "foundation/ClockNow.h"
#include "foundation/DateTimeText.h"
#include "foundation/FirstStartValues.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "home/ChallengeTuning.h"
#include "home/DressUpTuning.h"
#include "home/HomeRun.h"
#include "home/HomeStateControl.h"
#include "home/OpenDayCheck.h"
#include "home/UnlockTable.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/tips/TutorialLevels.h"

namespace tritile {

namespace {

bool In(std::initializer_list<int> list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Parts of a dress-up stage bought so far (a part's saved look is 0 until
// it is bought).
int PartsBought(const SaveStore& save, keys::DressUpPage page) {
  int bought = 0;
  for (const IntKey& part : keys::DressUpParts(page)) bought += save.GetInt(part) >= 1 ? 1 : 0;
  return bought;
}

// Shown before any stage counts its parts, and after the last stage.
constexpr int kNoStageTotal = 20;

}  // namespace

// The order of the tests decides. The lists come before the last-digit rules, so 49 is hard
// although it ends in 9, and 214 is hard although no digit rule covers it. Up to 80 the lists
// alone count, so 25 is normal. Above 80 a final 5 means hard and a final 9 super hard: 85 is
// hard, 89 super hard, and 215 is the exception that stays normal.
StartButtonLook HomeManager::LookForLevel(int h) {
  if (h <= 20) return StartButtonLook::normal;
  if (In({23, 28, 35, 40, 44, 49, 54, 65, 75, 214}, h)) return StartButtonLook::hard;
  if (In({59, 69, 79}, h)) return StartButtonLook::superHard;
  if (h <= 80) return StartButtonLook::normal;
  if (h % 10 == 5 && h != 215) return StartButtonLook::hard;
  if (h % 10 == 9) return StartButtonLook::superHard;
  return StartButtonLook::normal;
}

void HomeManager::WriteFirstStartDefaults() {
  SaveStore* save = world().Get<SaveStore>();
  // Without a save or a clock nothing is written, as the defaults need the current time as well.
  if (!save || !world().services().clock) return;
  FirstStartValues::WriteMissing(*save, ClockNow::Read(*world().services().clock));
}

void HomeManager::Awake() {
  On("HomeSceneStartButtonClicked", [this] { HomeSceneStartButtonClicked(); });
  // The scene is drawn once before its components start: the counters read
  // the save from that first picture on.
  if (SaveStore* save = world().Get<SaveStore>()) {
    // A save without a coin count shows the key's own first value, not 0.
    UpdateHomeSceneCoinBulletins(save->GetInt(keys::Coins, *keys::Coins.FirstValue()));
    // Kept inside the null check because this method dereferences the save without testing it.
    UpdateHomeScenePawCoinBulletins();
  }
}

void HomeManager::Start() {
  CheckWired({{"coinText", bool(coinText)},
              {"pawCoinText", bool(pawCoinText)},
              {"startButtonImage", bool(startButtonImage)},
              {"normalStartButton", bool(normalStartButton)},
              {"hardStartButton", bool(hardStartButton)},
              {"superHardStartButton", bool(superHardStartButton)}});
  // The routine waits 0.4 seconds before it touches anything, so the calls below first draw the
  // state from before the day's reset.
  StartCoroutine(OnceEveryDay());
  SetStartBtn();
  SetGoldBrickSliderLockStatus();
  ShowBalloonEntrance();
  ShowPageProgress();
}

void HomeManager::UpdateHomeSceneCoinBulletins(int newCoinCount) {
  const std::string count = std::to_string(newCoinCount);
  if (coinText) coinText->SetText(count);
  for (auto& text : pageCoinTexts) {
    if (text) text->SetText(count);
  }
}

void HomeManager::UpdateHomeScenePawCoinBulletins() {
  const SaveStore& save = *world().Get<SaveStore>();
  const int paws = save.GetInt(keys::PawCoinCount, 0);
  const std::string count = std::to_string(paws);
  if (pawCoinText) pawCoinText->SetText(count);
  for (auto& text : pagePawCoinTexts) {
    if (text) text->SetText(count);
  }
  if (dressUpNotice) dressUpNotice->SetActive(paws >= DressUpTuning::pawCoinPerItem);

  // Start from 0 of 20 on each call, so a stage other than 1 or 2 does not keep the numbers of an
  // earlier one. The nonzero total also keeps the division for the bars valid.
  dressUpDone_ = 0;
  dressUpTotal_ = kNoStageTotal;
  const int stage = save.GetInt(keys::MakeUpSceneID);
  if (stage == 1 || stage == 2) {
    // Stage 1 is the Paris page and stage 2 the Hawaii page; the total is the number of parts that
    // page has.
    const keys::DressUpPage page = stage == 2 ? keys::DressUpPage::hawaii : keys::DressUpPage::paris;
    dressUpDone_ = PartsBought(save, page);
    dressUpTotal_ = static_cast<int>(keys::DressUpParts(page).size());
  }
  for (auto& bar : dressUpProgressBars) {
    if (bar) bar->SetFillAmount(static_cast<float>(dressUpDone_) / static_cast<float>(dressUpTotal_));
  }
  for (auto& text : dressUpProgressTexts) {
    if (text) text->SetText(std::to_string(dressUpDone_) + "/" + std::to_string(dressUpTotal_));
  }
}

void HomeManager::ShowPageProgress() {
  const SaveStore& save = *world().Get<SaveStore>();
  if (challengeLevelText) {
    challengeLevelText->SetText("Lv. " + std::to_string(save.GetInt(keys::ChallengeCurrentLevel, 1)));
  }
  // A picture is the player's once its status is not 0 (on or switched off).
  const auto owned = [&](IntKey (*status)(int), int count) {
    int n = 0;
    for (int id = 1; id <= count; ++id) n += save.GetInt(status(id)) != 0 ? 1 : 0;
    return std::to_string(n) + "/" + std::to_string(count);
  };
  if (albumBackgroundsText) albumBackgroundsText->SetText(owned(keys::BgStatus, UnlockTable::backgroundCount));
  if (albumThemesText) albumThemesText->SetText(owned(keys::ThemeStatus, UnlockTable::themeCount));
}

void HomeManager::SetStartBtn() { SetStartBtnHardState(); }

void HomeManager::SetStartBtnHardState() {
  int highest = world().Get<SaveStore>()->GetInt(keys::HighestLevel, 1);
  // At level 1 the buttons keep the text they were built with. From level 2 on all three labels
  // are set, whichever button is shown below.
  if (highest > 1) {
    std::string label = "Lv. " + std::to_string(highest);
    for (auto* button : {normalStartButton.get(), hardStartButton.get(), superHardStartButton.get()}) {
      if (!button) continue;
      if (auto* text = button->GetComponentInChildren<engine::Text>(true)) text->SetText(label);
    }
  }
  // look_ is recorded here and not in ShowLook, so calling SetHardStartBtn or SetSuperHardStartBtn
  // directly changes the screen but not the look that DescribeFields reports.
  look_ = LookForLevel(highest);
  if (look_ == StartButtonLook::hard) {
    SetHardStartBtn();
  } else if (look_ == StartButtonLook::superHard) {
    SetSuperHardStartBtn();
  } else {
    ShowLook(StartButtonLook::normal);
  }
}

void HomeManager::SetHardStartBtn() { ShowLook(StartButtonLook::hard); }
void HomeManager::SetSuperHardStartBtn() { ShowLook(StartButtonLook::superHard); }

void HomeManager::ShowLook(StartButtonLook look) {
  // Without the normal button nothing changes, not even the icon.
  if (!normalStartButton) return;
  normalStartButton->SetActive(look == StartButtonLook::normal);
  if (hardStartButton) hardStartButton->SetActive(look == StartButtonLook::hard);
  if (superHardStartButton) superHardStartButton->SetActive(look == StartButtonLook::superHard);
  if (startButtonImage) {
    startButtonImage->SetSprite(look == StartButtonLook::hard        ? hardIcon
                                : look == StartButtonLook::superHard ? superHardIcon
                                                                     : normalIcon);
  }
}

void HomeManager::SetGoldBrickSliderLockStatus() {
  const int current = world().Get<SaveStore>()->GetInt(keys::CurrentLevel, 1);
  // From the tutorial level on, the slider and its lock stay as the scene has them; this method
  // hides the slider but does not show it again.
  if (current >= TutorialLevels::tutorialLevelOfGoldBrick) return;
  if (goldBrickSlider) goldBrickSlider->SetActive(false);
  if (goldBrickSliderLock) goldBrickSliderLock->SetActive(true);
}

void HomeManager::ShowBalloonEntrance() {
  if (!balloon) return;
  const SaveStore& save = *world().Get<SaveStore>();
  // Both conditions must hold. Having entered level 11 with challenge level 5 shows the balloon;
  // entering no further than level 10, or reaching challenge level 6, hides it.
  // ResetChallengeLevel sets the challenge level back to 1, which can bring it back.
  balloon->SetActive(save.GetInt(keys::HighestEnteredLevel, 1) > ChallengeTuning::challengeUnlockLevel &&
                     save.GetInt(keys::ChallengeCurrentLevel, 1) <= 5);
}

engine::Coroutine HomeManager::OnceEveryDay() {
  co_await engine::Wait(0.4f);
  // Runs ahead of the date test below, so an early exit there does not skip the calendar.
  AdvanceDailyRewardCalendar();
  SaveStore& save = *world().Get<SaveStore>();
  // One clock reading supplies both the date text and the check, so the two cannot disagree around
  // midnight.
  const engine::CivilTime local = ClockNow::Read(*world().services().clock).local;
  const std::string today = FormatDate(local);
  // With no date saved yet, the check is given today's date as the last one.
  const OpenDayCheck check = OpenDayCheck::For(save.GetString(keys::LastOpenDate, today), local);
  // Stored before the early exit, so the date is kept even when the rest of the routine is
  // skipped.
  if (check.rememberToday) save.SetString(keys::LastOpenDate, today);
  if (!check.run) co_return;
  OpenDailyRewardLuckyWheel(today);
  ResetChallengeLevel();
  // The reset shows at once: the balloon and the challenge page read it.
  ShowBalloonEntrance();
  ShowPageProgress();
  SendRetentionLogsAfterDelay();
}

void HomeManager::OpenDailyRewardLuckyWheel(const std::string& todaysDate) {
  (void)todaysDate;  // the wheel keeps its own free spin of the day
  engine::GameObject* wheel = world().Find("Canvas/LuckyWheelPopup");
  // Leaves before the sound, so a scene without the popup stays silent.
  if (!wheel) return;
  SoundManager::PlaySound(world(), sounds::popupOpen);
  wheel->SetActive(true);
}

void HomeManager::SendRetentionLogsAfterDelay() {
  // Logs at once; when OnceEveryDay calls this, the delay has already passed at its start.
  if (ZentuvaSDK* sdk = ZentuvaSDK::Instance(world())) sdk->LogUserRetention();
}

void HomeManager::AdvanceDailyRewardCalendar() {
  DailyRewardCalendar calendar(*world().Get<SaveStore>());
  ShowCalendarStep(calendar.AdvanceToLocalDay(ClockNow::Read(*world().services().clock).local));
}

void HomeManager::ShowCalendarStep(DayAdvance step) {
  auto* daily = gameObject().GetComponent<DailyReward>();
  if (!daily || step == DayAdvance::none) return;
  // Of the steps that reach this point, nextDay alone asks for the popup; any other just refreshes
  // the entrance. While the home sequence is running the popup is not opened here, and the request
  // is left in autoOpenDailyRewardFlag.
  if (step == DayAdvance::nextDay) {
    auto* sequence = gameObject().GetComponent<HomeStateControl>();
    if (sequence && sequence->SequenceRunning()) {
      daily->autoOpenDailyRewardFlag = true;
    } else {
      daily->OpenDailyRewardPopup();
    }
  }
  daily->RefreshEntrance();
}

void HomeManager::ResetChallengeLevel() {
  SaveStore& save = *world().Get<SaveStore>();
  // Changes the save alone; a caller that wants the new level on screen must redraw, as
  // OnceEveryDay does.
  save.SetInt(keys::ChallengeCurrentLevel, 1);
  save.SetInt(keys::ChallengePaidLevel, 2);
}

void HomeManager::HomeSceneStartButtonClicked() {
  SoundManager::PlaySound(world(), sounds::button);
  SaveStore& save = *world().Get<SaveStore>();
  // The game scene starts from CurrentLevel, so it must be written before LoadScene.
  save.SetInt(keys::CurrentLevel, save.GetInt(keys::HighestLevel, 1));
  // Clearing both ids removes the album's new mark the next time the navigator bar is set up.
  save.SetInt(keys::AlbumNewTagThemeID, 0);
  save.SetInt(keys::AlbumNewTagBgID, 0);
  // Makes the next visit to the home scene show the navigator bar instead of the back-to-game bar.
  world().Get<HomeRun>()->showBackToGameBtn = false;
  world().LoadScene("GameScene");
  // The event goes out on each press while ShowedTutorial is still 0, not just on the first.
  if (save.GetInt(keys::ShowedTutorial) == 0) {
    if (ZentuvaSDK* sdk = ZentuvaSDK::Instance(world())) sdk->CallSendAppsFlyerEvent("af_start");
  }
}

void HomeManager::DescribeFields(nlohmann::ordered_json& fields) const {
  // The order must match StartButtonLook, whose value is the index.
  static const char* const kLooks[] = {"normal", "hard", "superHard"};
  fields["startButtonLook"] = kLooks[static_cast<int>(look_)];
  fields["dressUpDone"] = dressUpDone_;
  fields["dressUpTotal"] = dressUpTotal_;
}

}  // namespace tritile
