/*
 * Draws the piggy bank from the saved content. Both views are built the same way: Bank() reads and
 * clamps the save, PiggyBankRules turns that number into fills, texts and flags, and these are
 * pushed into whichever widgets are wired. No copy of the content is kept here, so code that
 * changes the save has to call SetPiggyEntrance or SetPiggyPopup afterwards for the screen to
 * follow.
 */
#include "piggybank/PiggyBank.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "piggybank/PiggyBankRules.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"

namespace tritile {

void PiggyBank::Start() {
  bool pictures = true;
  // One entry stands for the whole row, so a single missing picture turns it false.
  for (const auto& picture : piggyMaxImages) pictures = pictures && bool(picture);
  CheckWired({{"piggyAnimator", bool(piggyAnimator)},
              {"piggySlider", bool(piggySlider)},
              {"piggyPercentNumber", bool(piggyPercentNumber)},
              {"piggyPercentMark", bool(piggyPercentMark)},
              {"piggyMaxText", bool(piggyMaxText)},
              {"piggyMaxImages", pictures},
              {"piggyBank", bool(piggyBank)},
              {"coinsBulletin", bool(coinsBulletin)},
              {"fillSlider", bool(fillSlider)},
              {"fillBarText", bool(fillBarText)},
              {"piggyLightEffect", bool(piggyLightEffect)},
              {"watchButton", bool(watchButton)},
              {"watchButtonDisabled", bool(watchButtonDisabled)}});
  // A saved content out of the bank's range is put right once, so what
  // the bank shows, pays and keeps is the same number.
  SaveStore& save = *world().Get<SaveStore>();
  // Written only when clamping changes the value, as when a negative content becomes 0.
  if (save.GetInt(keys::CoinsInBank) != Bank()) save.SetInt(keys::CoinsInBank, Bank());
  SetPiggyEntrance();
}

// Clamps on each read, so a save changed after Start still gives a number in range.
std::int32_t PiggyBank::Bank() const {
  return PiggyBankRules::Sane(world().Get<SaveStore>()->GetInt(keys::CoinsInBank));
}

void PiggyBank::SetPiggyEntrance() {
  const PiggyBankRules::Entrance view = PiggyBankRules::EntranceFor(Bank());
  if (piggySlider) piggySlider->SetFillAmount(view.fill);
  if (piggyAnimator) piggyAnimator->SetBool("BankFull", view.bankFull);
  if (piggyPercentNumber) {
    piggyPercentNumber->SetText(std::to_string(view.percent));
    piggyPercentNumber->gameObject().SetActive(view.showPercent);
  }
  if (piggyPercentMark) piggyPercentMark->SetActive(view.showPercent);
  if (piggyMaxText) piggyMaxText->SetActive(!view.showPercent);
  for (std::size_t i = 0; i < piggyMaxImages.size(); ++i) {
    // Pictures count from 1 and the array from 0: picture 3 is index 2, and 0 matches no index,
    // which hides them all.
    if (piggyMaxImages[i]) piggyMaxImages[i]->SetActive(static_cast<int>(i) + 1 == view.fullnessPicture);
  }
}

void PiggyBank::PiggyEntranceBtnClicked() {
  SoundManager::PlaySound(world(), sounds::button);
  // Filled before it is activated, so the popup does not open with the numbers of its last
  // showing.
  SetPiggyPopup();
  if (piggyBank) piggyBank->SetActive(true);
}

// Also called by EndCollectCoin once the bank is emptied, which withdraws the offer and its light.
void PiggyBank::SetPiggyPopup() {
  const std::int32_t bank = Bank();
  const PiggyBankRules::Popup view = PiggyBankRules::PopupFor(bank);
  if (coinsBulletin) coinsBulletin->SetText(std::to_string(world().Get<SaveStore>()->GetInt(keys::Coins)));
  if (fillBarText) fillBarText->SetText(view.barText);
  if (fillSlider) fillSlider->SetFillAmount(view.barValue);
  if (watchButton) watchButton->SetActive(view.watchOffered);
  if (piggyLightEffect) piggyLightEffect->SetActive(view.watchOffered);
  if (watchButtonDisabled) watchButtonDisabled->SetActive(false);
}

void PiggyBank::DescribeFields(nlohmann::ordered_json& fields) const {
  // The bank's values are worked out from the save again, while popupShown and watchOffered are
  // read from the scene objects themselves.
  const PiggyBankRules::Entrance view = PiggyBankRules::EntranceFor(Bank());
  fields["bank"] = Bank();
  fields["bankFull"] = view.bankFull;
  fields["fullnessPicture"] = view.fullnessPicture;
  fields["popupShown"] = piggyBank && piggyBank->activeSelf();
  fields["watchOffered"] = watchButton && watchButton->activeSelf();
  fields["watchCount"] = watchCount;
}

}  // namespace tritile
