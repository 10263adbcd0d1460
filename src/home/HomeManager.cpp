#include "home/HomeManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "analytics/ZentuvaSDK.h"
#include "engine/World.h"
#include "foundation/ClockNow.h"
#include "foundation/DateTimeText.h"
#include "foundation/FirstStartValues.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "home/HomeRun.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"

namespace tritile {

namespace {

bool In(std::initializer_list<int> list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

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
  if (!save || !world().services().clock) return;
  FirstStartValues::WriteMissing(*save, ClockNow::Read(*world().services().clock));
}

void HomeManager::Awake() {
  On("HomeSceneStartButtonClicked", [this] { HomeSceneStartButtonClicked(); });
  // The scene is drawn once before its components start: the counters read
  // the save from that first picture on.
  if (SaveStore* save = world().Get<SaveStore>()) {
    UpdateHomeSceneCoinBulletins(save->GetInt(keys::Coins, 100));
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
  StartCoroutine(OnceEveryDay());
  SetStartBtn();
}

void HomeManager::UpdateHomeSceneCoinBulletins(int newCoinCount) {
  if (coinText) coinText->SetText(std::to_string(newCoinCount));
}

void HomeManager::UpdateHomeScenePawCoinBulletins() {
  int paws = world().Get<SaveStore>()->GetInt(keys::PawCoinCount, 0);
  if (pawCoinText) pawCoinText->SetText(std::to_string(paws));
}

void HomeManager::SetStartBtn() { SetStartBtnHardState(); }

void HomeManager::SetStartBtnHardState() {
  int highest = world().Get<SaveStore>()->GetInt(keys::HighestLevel, 1);
  if (highest > 1) {
    std::string label = "Lv. " + std::to_string(highest);
    for (auto* button : {normalStartButton.get(), hardStartButton.get(), superHardStartButton.get()}) {
      if (!button) continue;
      if (auto* text = button->GetComponentInChildren<engine::Text>(true)) text->SetText(label);
    }
  }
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

engine::Coroutine HomeManager::OnceEveryDay() {
  co_await engine::Wait(0.4f);
  SaveStore& save = *world().Get<SaveStore>();
  std::string today = FormatDate(ClockNow::Read(*world().services().clock).local);
  std::string last = save.GetString(keys::LastOpenDate, today);
  if (today == last) co_return;
  save.SetString(keys::LastOpenDate, today);
  ResetChallengeLevel();
  if (ZentuvaSDK* sdk = ZentuvaSDK::Instance(world())) sdk->LogUserRetention();
}

void HomeManager::ResetChallengeLevel() {
  SaveStore& save = *world().Get<SaveStore>();
  save.SetInt(keys::ChallengeCurrentLevel, 1);
  save.SetInt(keys::ChallengePaidLevel, 2);
}

void HomeManager::HomeSceneStartButtonClicked() {
  SoundManager::PlaySound(world(), sounds::button);
  SaveStore& save = *world().Get<SaveStore>();
  save.SetInt(keys::CurrentLevel, save.GetInt(keys::HighestLevel, 1));
  save.SetInt(keys::AlbumNewTagThemeID, 0);
  save.SetInt(keys::AlbumNewTagBgID, 0);
  world().Get<HomeRun>()->showBackToGameBtn = false;
  world().LoadScene("GameScene");
  if (save.GetInt(keys::ShowedTutorial) == 0) {
    if (ZentuvaSDK* sdk = ZentuvaSDK::Instance(world())) sdk->CallSendAppsFlyerEvent("af_start");
  }
}

void HomeManager::DescribeFields(nlohmann::ordered_json& fields) const {
  static const char* const kLooks[] = {"normal", "hard", "superHard"};
  fields["startButtonLook"] = kLooks[static_cast<int>(look_)];
}

}  // namespace tritile
