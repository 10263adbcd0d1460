#include "level/TileBomb.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"
#include "engine/services/EffectsPlayer.h"
#include "engine/ui/Modal.h"
#include "engine/ui/ParticleEffect.h"
#include "level/GameManager.h"
#include "level/LevelSounds.h"
#include "presentation/audio/AudioSettings.h"
#include "presentation/audio/SoundKeys.h"

namespace tritile {

namespace {

// Where tile/fuse paints its burning end, from the fuse's centre as a share
// of its size (y up): the sparks fly from there.
constexpr engine::Vec2 kFuseTip{0.06f, 0.12f};
// The sparks start within this box around the tip.
constexpr engine::Vec2 kSparkSize{6, 6};
const engine::Color kFullColour{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void TileBomb::Start() {
  CheckWired({{"marker", bool(marker)},
              {"body", bool(body)},
              {"bar", bool(bar)},
              {"fuse", bool(fuse)},
              {"bombTimerBar", bool(bombTimerBar)},
              {"bombCountDownPanel", bool(bombCountDownPanel)},
              {"bombCountDownPanelText", bool(bombCountDownPanelText)}});
}

bool TileBomb::CheckTileHasBomb() const { return marker && marker->activeSelf(); }

void TileBomb::Arm() {
  bombState = CheckTileHasBomb() ? BombState::inactivate : BombState::nobomb;
  bombTotalTime = kFuseSeconds;
  bombLeftTime = kFuseSeconds;
}

void TileBomb::CheckAndActivateBomb() {
  if (bombState == BombState::nobomb) return;
  bombState = BombState::activate;
  PlayLevelSound(world(), sounds::bombActivate);
  if (!marker) return;
  // A bomb that counts down is drawn at full colour, even on a tile that
  // was grey a moment ago.
  for (engine::GameObject* graphic : {body.get(), bar.get()}) {
    if (!graphic) continue;
    if (auto* image = graphic->GetComponent<engine::Image>()) image->SetColor(kFullColour);
    for (int j = 0; j < graphic->childCount(); ++j) {
      if (auto* image = graphic->GetChild(j)->GetComponent<engine::Image>()) image->SetColor(kFullColour);
    }
  }
  if (fuse) {
    engine::GameObject& spark = world().CreateObject("FuseSpark", fuse.get());
    const engine::Vec2 fuseSize = fuse->size();
    spark.SetLocalPosition({fuseSize.x * kFuseTip.x, fuseSize.y * kFuseTip.y});
    spark.SetSize(kSparkSize);
    auto& effect = spark.AddComponent<engine::ParticleEffect>("bombFuse");
    effect.SetLooping(true);
    effect.Play();
  }
}

void TileBomb::PauseBomb() {
  bombState = BombState::pause;
  StopBombTicking();
}

void TileBomb::ResumeBomb() {
  bombState = BombState::activate;
  if (bombCountDownPanel && bombCountDownPanel->activeSelf()) StartBombTicking();
}

void TileBomb::RemoveBomb() {
  if (marker) marker->SetActive(false);
  bombState = BombState::nobomb;
  StopBombTicking();
}

void TileBomb::StartBombTicking() {
  engine::EffectsPlayer* effects = world().services().effects;
  if (bombTickingLoop != 0 || !effects || !AudioSettings::SfxOn(world())) return;
  bombTickingLoop = effects->StartLoop(sounds::bombTicking.path);
}

void TileBomb::StopBombTicking() {
  if (bombTickingLoop == 0) return;
  if (engine::EffectsPlayer* effects = world().services().effects) effects->StopLoop(bombTickingLoop);
  bombTickingLoop = 0;
}

void TileBomb::OnDestroy() { StopBombTicking(); }

void TileBomb::Tick(float dt, GameManager& game) {
  if (bombState == BombState::nobomb) return;
  GameState state = game.gameState;
  if (state == GameState::explode && bombState != BombState::explode) {
    RemoveBomb();
    return;
  }
  if (bombState == BombState::activate && state == GameState::fail) {
    PauseBomb();
    return;
  }
  if (bombState == BombState::pause && state == GameState::playing) ResumeBomb();
  if (bombState != BombState::activate || state != GameState::playing) return;
  // Under a popup that pauses play the countdown and its panel stand still
  // and the ticking is silent; the next frame of play takes up from there.
  if (engine::Modal::PlayPaused(world())) {
    StopBombTicking();
    return;
  }

  if (bombLeftTime > 0) {
    bombLeftTime -= dt;
    if (bombTimerBar) bombTimerBar->SetFillAmount(bombLeftTime / bombTotalTime);
  } else {
    bombState = BombState::explode;
    game.GameLoseWithBombExplode();
    Invoke([this] { RemoveBomb(); }, 1.0f);
  }
  if (bombLeftTime <= 10) ShowBombCountdown();
}

void TileBomb::ShowBombCountdown() {
  if (bombCountDownPanel) {
    bombCountDownPanel->SetActive(true);
    StartBombTicking();
  }
  if (!bombCountDownPanelText) return;
  // Halves go to the even neighbour, as the player's countdown should not
  // jump by two at 0.5.
  double shown = std::nearbyint(std::max(0.0f, bombLeftTime));
  bombCountDownPanelText->SetText(std::to_string(static_cast<int>(shown)));
}

}  // namespace tritile
