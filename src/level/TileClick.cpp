#include "level/TileClick.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/physics/BoxTrigger2D.h"
#include "engine/services/Clock.h"
#include "engine/services/EffectsPlayer.h"
#include "engine/ui/ParticleEffect.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "level/LevelSounds.h"
#include "level/TileTags.h"
#include "presentation/audio/AudioSettings.h"

namespace tritile {

namespace {
constexpr int kFaceChild = 0;
constexpr int kPictureChild = 0;
constexpr int kCoinChild = 1;
constexpr int kBombChild = 2;
constexpr const char* kNormalFace = "tile/face";
constexpr const char* kQuestionFace = "tile/questionFace";
constexpr const char* kQuestionPicture = "tile/question";
constexpr const char* kBombTickingClip = "Sfx/bomb_ticking";
constexpr int kBombFuseChild = 2;
}  // namespace

void TileClick::Awake() {
  animator = gameObject().GetComponent<engine::Animator>();
  On("SendTileToSlot", [this] { SendTileToSlot(); });
  On("CrushEndAnimEvent", [this] { CrushEndAnimEvent(); });
  On("QuestionFlipStartAnimEvent", [this] { AddQuestionFlipSmoke(); });
  On("QuestionFlipMiddleAnimEvent", [this] {
    PlayLevelSound(world(), "tileSmoke");
    RemoveQuestionSkin();
  });
  On("QuestionFlipEndAnimEvent", [this] {
    if (animator) animator->SetBool("QuestionTileFlip", false);
    if (handScript) handScript->SearchAndCleanSlots();
  });
  On("LightningAnimMiddle", [this] { LightningAnimMiddle(); });
}

void TileClick::Start() {
  bombState = CheckTileHasBomb() ? BombState::inactivate : BombState::nobomb;
  bombTotalTime = 30;
  bombLeftTime = 30;
  if (engine::GameObject* bomb = BombMarker()) {
    if (engine::GameObject* second = bomb->GetChild(1)) {
      if (engine::GameObject* bar = second->GetChild(0)) bombTimerBar = bar->GetComponent<engine::Image>();
    }
    bombCountDownPanel = bomb->GetChild(3);
    if (bombCountDownPanel) {
      if (engine::GameObject* text = bombCountDownPanel->GetChild(0)) {
        bombCountDownPanelText = text->GetComponent<engine::Text>();
      }
    }
  }
}

engine::GameObject* TileClick::Face() const { return gameObject().GetChild(kFaceChild); }

engine::Image* TileClick::PictureImage() const {
  engine::GameObject* face = Face();
  engine::GameObject* picture = face ? face->GetChild(kPictureChild) : nullptr;
  return picture ? picture->GetComponent<engine::Image>() : nullptr;
}

engine::GameObject* TileClick::CoinMarker() const {
  engine::GameObject* face = Face();
  return face ? face->GetChild(kCoinChild) : nullptr;
}

engine::GameObject* TileClick::BombMarker() const {
  engine::GameObject* face = Face();
  engine::GameObject* bomb = face ? face->GetChild(kBombChild) : nullptr;
  return bomb && bomb->name() == "Bomb" ? bomb : nullptr;
}

bool TileClick::HasCoin() const {
  engine::GameObject* coin = CoinMarker();
  return coin && coin->activeSelf();
}

// --- Covering -------------------------------------------------------------

void TileClick::OnTriggerEnter2D(engine::BoxTrigger2D& other) {
  engine::GameObject& coverer = other.gameObject();
  if (gameObject().layer() >= coverer.layer()) return;
  DisalbeTile();
  bool known = std::any_of(overlapCorners.begin(), overlapCorners.end(),
                           [&](const auto& h) { return h.get() == &coverer; });
  if (!known) overlapCorners.emplace_back(coverer);
}

void TileClick::OnTriggerExit2D(engine::BoxTrigger2D& other) {
  engine::GameObject* leaving = &other.gameObject();
  // Entries of tiles destroyed meanwhile read as empty; they cover nothing.
  std::erase_if(overlapCorners, [&](const auto& h) { return !h || h.get() == leaving; });
  if (overlapCorners.empty()) EnableTile();
}

void TileClick::DisalbeTile() {
  isDisabled = true;
  if (currentState == TileState::origin) Tint(disableColor);
}

void TileClick::EnableTile() {
  isDisabled = false;
  Tint(enableColor);
  if (bombState == BombState::inactivate && gameManagerScript &&
      gameManagerScript->gameState == GameState::playing && !gameManagerScript->isShuffling) {
    CheckAndActivateBomb();
  }
}

void TileClick::Tint(const engine::Color& color) {
  engine::GameObject* face = Face();
  if (!face) return;
  auto tint = [&](engine::GameObject& o) {
    if (auto* image = o.GetComponent<engine::Image>()) image->SetColor(color);
  };
  tint(*face);
  for (int i = 0; i < face->childCount(); ++i) {
    engine::GameObject& child = *face->GetChild(i);
    tint(child);
    for (int j = 0; j < child.childCount(); ++j) tint(*child.GetChild(j));
  }
}

// --- Tap --------------------------------------------------------------------

void TileClick::Tap() {
  if (isDisabled || !handScript || !gameManagerScript) return;
  GameManager& game = *gameManagerScript;
  Hand& hand = *handScript;
  if (game.gameState == GameState::loading || game.gameState == GameState::lockClick) return;
  if (hand.TileCountInBar() >= hand.availableSlotsCount) return;
  if (currentState != TileState::origin) return;
  if (isTargeted) return;
  if (!hand.ableToClickTile) return;

  hand.ableToClickTile = false;
  engine::Handle<Hand> handHandle(hand);
  Invoke([handHandle] {
    if (handHandle) handHandle->ableToClickTile = true;
  }, 0.1f);
  if (world().services().clock) hand.lastTileClickTime = world().services().clock->UtcTime();
  currentState = TileState::clicked;
  PlayLevelSound(world(), "clickTile");

  if (animator) {
    animator->SetEnabled(true);
    animator->SetBool("IsFlying", true);
  }

  if (IsGameStatePreplay(game.gameState)) {
    if (game.gameState == GameState::loaded) game.ScanAndActivateBombOnEnabledTiles();
    game.SetGameStateToPlaying();
    game.DisableCatFrameCover();
  }
  if (game.isShuffling) {
    game.isShuffling = false;
    game.ScanAndActivateBombOnEnabledTiles();
  }
}

void TileClick::SendTileToSlot() {
  if (!handScript) return;
  Hand& hand = *handScript;
  originPosition = gameObject().localPosition();
  engine::GameObject* slot = hand.GetAvailableSlot(*this);
  if (!slot) {
    // The bar filled up while the tile was lifting off: it stays on the
    // board and can be picked again.
    currentState = TileState::origin;
    if (animator) animator->SetBool("IsFlying", false);
    return;
  }
  UpdateOriginSiblingData();
  hand.PutInBar(*this);
  MoveTile(slot->localPosition(), MoveType::toSlot);
  hand.UpdateTilePositions();
}

void TileClick::MoveTile(engine::Vec2 localPosition, MoveType type) {
  targetPosition = localPosition;
  moveType = type;
  currentState = TileState::lerping;
  if (handScript) handScript->SetTileArrived(*this, false);
}

void TileClick::UpdateOriginSiblingData() {
  originLayer = gameObject().parent();
  originLayerSiblingIndex = gameObject().GetSiblingIndex();
}

// --- Movement ---------------------------------------------------------------

void TileClick::Update(float dt) {
  if (currentState == TileState::lerping) Move(dt);
  UpdateBomb(dt);
}

void TileClick::SetTriggerEnabled(bool enabled) {
  if (auto* trigger = gameObject().GetComponent<engine::BoxTrigger2D>()) trigger->SetEnabled(enabled);
}

void TileClick::Move(float dt) {
  engine::GameObject& self = gameObject();
  engine::Vec2 position = self.localPosition();
  if (moveType == MoveType::toSlot) {
    self.SetLocalPosition(engine::Vec2::MoveTowards(position, targetPosition, kToSlotSpeed * dt));
  } else {
    self.SetLocalPosition(engine::Vec2::Lerp(position, targetPosition, std::min(1.0f, dt * 10)));
  }
  float distance = engine::Vec2::Distance(self.localPosition(), targetPosition);
  if (moveType == MoveType::shuffle) {
    // Uncover only while the area is off: once it is back on near the new
    // place, the covers it found there must stand, or a covered tile would
    // arrive looking free.
    const bool far = distance >= kShuffleTriggerDistance;
    if (far && isDisabled) EnableTile();
    SetTriggerEnabled(!far);
  }
  if (distance >= kArrivalDistance) return;

  self.SetLocalPosition(targetPosition);
  if (animator) animator->SetBool("IsFlying", false);
  if (moveType == MoveType::toSlot) {
    currentState = TileState::inSlot;
    if (handScript) handScript->SetTileArrived(*this, true);
    if (isQuestionTile) {
      if (animator) {
        animator->SetEnabled(true);
        animator->SetBool("QuestionTileFlip", true);
      }
    } else if (handScript) {
      handScript->SearchAndCleanSlots();
    }
  } else {
    currentState = TileState::origin;
    if (moveType == MoveType::shuffle) SetTriggerEnabled(true);
  }
}

// --- Crush ------------------------------------------------------------------

void TileClick::RunCrushAnim(const std::string& crushType) {
  isCrushing = true;
  if (handScript) handScript->TakeOutOfBar(*this);
  if (handScript && handScript->tilesToDestoryContainer) {
    gameObject().SetParent(handScript->tilesToDestoryContainer.get(), true);
  }
  if (gameManagerScript) gameManagerScript->RemoveActiveTile(*this);
  if (animator) {
    animator->SetEnabled(true);
    animator->SetBool(crushType == "electric" ? "IsElectricCrushing" : "IsCrushing", true);
  }
}

void TileClick::CrushEndAnimEvent() {
  if (handScript) handScript->CheckTileGroupCrush(*this);
  if (handScript && handScript->onFanBombTileCrushed && gameObject().CompareTag(kFanBombTileTag)) {
    handScript->onFanBombTileCrushed(gameObject());
  }
  if (gameManagerScript) gameManagerScript->LightningCrushEnded();
  world().Destroy(&gameObject());
}

void TileClick::LightningAnimMiddle() {
  if (!gameObject().CompareTag(kLightningTileTag)) return;
  if (handScript && handScript->onLightningAnimMiddle) handScript->onLightningAnimMiddle();
}

// --- Question skin ----------------------------------------------------------

void TileClick::AddQuestionFlipSmoke() {
  engine::GameObject& smoke = world().CreateObject("Smoke", &gameObject());
  smoke.SetLocalPosition({-3.5f, 11.4f});
  auto& effect = smoke.AddComponent<engine::ParticleEffect>("tileSmoke");
  effect.SetDuration(0.6f);
  effect.Play();
  engine::Handle<engine::GameObject> handle(smoke);
  Invoke([handle] {
    if (handle) handle->world().Destroy(handle.get());
  }, 1.0f);
}

void TileClick::AddQuestionSkin() {
  isQuestionTile = true;
  engine::Image* picture = PictureImage();
  if (picture) {
    originTileImg = picture->sprite();
    picture->SetSprite(kQuestionPicture);
  }
  if (engine::GameObject* face = Face()) {
    if (auto* faceImage = face->GetComponent<engine::Image>()) faceImage->SetSprite(kQuestionFace);
  }
}

void TileClick::RemoveQuestionSkin() {
  isQuestionTile = false;
  if (engine::GameObject* face = Face()) {
    if (auto* faceImage = face->GetComponent<engine::Image>()) faceImage->SetSprite(kNormalFace);
  }
  if (engine::Image* picture = PictureImage(); picture && !originTileImg.empty()) {
    picture->SetSprite(originTileImg);
  }
}

// --- Tile bomb --------------------------------------------------------------

bool TileClick::CheckTileHasBomb() const {
  engine::GameObject* bomb = BombMarker();
  return bomb && bomb->activeSelf();
}

void TileClick::CheckAndActivateBomb() {
  if (bombState == BombState::nobomb) return;
  bombState = BombState::activate;
  PlayLevelSound(world(), "bombActivate");
  engine::GameObject* bomb = BombMarker();
  if (!bomb) return;
  // A bomb that counts down is drawn at full colour, even on a tile that
  // was grey a moment ago.
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* graphic = bomb->GetChild(i);
    if (!graphic) continue;
    if (auto* image = graphic->GetComponent<engine::Image>()) image->SetColor(enableColor);
    for (int j = 0; j < graphic->childCount(); ++j) {
      if (auto* image = graphic->GetChild(j)->GetComponent<engine::Image>()) image->SetColor(enableColor);
    }
  }
  if (engine::GameObject* fuse = bomb->GetChild(kBombFuseChild)) {
    engine::GameObject& spark = world().CreateObject("FuseSpark", fuse);
    spark.SetLocalPosition({27.6f, 0});
    auto& effect = spark.AddComponent<engine::ParticleEffect>("bombFuse");
    effect.SetLooping(true);
    effect.Play();
  }
}

void TileClick::PauseBomb() {
  bombState = BombState::pause;
  StopBombTicking();
}

void TileClick::ResumeBomb() {
  bombState = BombState::activate;
  if (bombCountDownPanel && bombCountDownPanel->activeSelf()) StartBombTicking();
}

void TileClick::RemoveBomb() {
  if (engine::GameObject* bomb = BombMarker()) bomb->SetActive(false);
  bombState = BombState::nobomb;
  StopBombTicking();
}

void TileClick::StartBombTicking() {
  engine::EffectsPlayer* effects = world().services().effects;
  if (bombTickingLoop != 0 || !effects || !AudioSettings::SfxOn(world())) return;
  bombTickingLoop = effects->StartLoop(kBombTickingClip);
}

void TileClick::StopBombTicking() {
  if (bombTickingLoop == 0) return;
  if (engine::EffectsPlayer* effects = world().services().effects) effects->StopLoop(bombTickingLoop);
  bombTickingLoop = 0;
}

void TileClick::OnDestroy() { StopBombTicking(); }

void TileClick::UpdateBomb(float dt) {
  if (bombState == BombState::nobomb || !gameManagerScript) return;
  GameState state = gameManagerScript->gameState;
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

  if (bombLeftTime > 0) {
    bombLeftTime -= dt;
    if (bombTimerBar) bombTimerBar->SetFillAmount(bombLeftTime / bombTotalTime);
  } else {
    bombState = BombState::explode;
    gameManagerScript->GameLoseWithBombExplode();
    Invoke([this] { RemoveBomb(); }, 1.0f);
  }
  if (bombLeftTime <= 10) ShowBombCountdown();
}

void TileClick::ShowBombCountdown() {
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

void TileClick::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["currentState"] = TileStateName(currentState);
  fields["isDisabled"] = isDisabled;
  fields["isTargeted"] = isTargeted;
  fields["coverCount"] = overlapCorners.size();
  fields["bombState"] = static_cast<int>(bombState);
  fields["bombLeftTime"] = bombLeftTime;
  fields["isQuestionTile"] = isQuestionTile;
  fields["hasCoin"] = HasCoin();
}

}  // namespace tritile
