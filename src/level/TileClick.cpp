#include "level/TileClick.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/physics/BoxTrigger2D.h"
#include "engine/services/Clock.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "level/LevelSounds.h"
#include "level/QuestionSkin.h"
#include "level/TileBomb.h"
#include "level/TileFactory.h"
#include "level/TileTags.h"
#include "presentation/audio/SoundKeys.h"

namespace tritile {

void TileClick::Awake() {
  animator = gameObject().GetComponent<engine::Animator>();
  On("SendTileToSlot", [this] { SendTileToSlot(); });
  On("CrushEndAnimEvent", [this] { CrushEndAnimEvent(); });
  On("QuestionFlipEndAnimEvent", [this] {
    if (animator) animator->SetBool("QuestionTileFlip", false);
    if (handScript) handScript->SearchAndCleanSlots();
  });
  On("LightningAnimMiddle", [this] { LightningAnimMiddle(); });
}

void TileClick::Start() {
  // The generator hands over the bar and the level controller; the factory
  // wires the tile's own parts (the coin, the bomb and the question face
  // only on a tile that has them).
  CheckWired({{"handScript", bool(handScript)},
              {"gameManagerScript", bool(gameManagerScript)},
              {"animator", bool(animator)},
              {"face", bool(face)},
              {"picture", bool(picture)}});
  if (tileBomb) tileBomb->Arm();
}

engine::GameObject* TileClick::Face() const { return face.get(); }

engine::Image* TileClick::PictureImage() const { return picture.get(); }

engine::GameObject* TileClick::CoinMarker() const { return coinMarker.get(); }

engine::GameObject* TileClick::BombMarker() const { return tileBomb ? tileBomb->marker.get() : nullptr; }

bool TileClick::HasCoin() const { return coinMarker && coinMarker->activeSelf(); }

bool TileClick::CheckTileHasBomb() const { return tileBomb && tileBomb->CheckTileHasBomb(); }

void TileClick::CheckAndActivateBomb() {
  if (tileBomb) tileBomb->CheckAndActivateBomb();
}

void TileClick::AddQuestionSkin() {
  if (QuestionSkin* skin = TileFactory::EnsureQuestionSkin(*this)) skin->AddQuestionSkin();
}

bool TileClick::IsQuestionTile() const { return questionSkin && questionSkin->isQuestionTile; }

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
  // A grey tile lying on the board brightens slowly; one on its way is
  // shown white at once, its arrival settles its colour anyway.
  const engine::Image* faceImage = face ? face->GetComponent<engine::Image>() : nullptr;
  if (currentState == TileState::origin && faceImage && faceImage->color() != enableColor) {
    fadeFrom_ = faceImage->color();
    fadeLeft_ = kFreeFadeSeconds;
  } else {
    Tint(enableColor);
  }
  if (tileBomb && tileBomb->bombState == BombState::inactivate && gameManagerScript &&
      gameManagerScript->gameState == GameState::playing && !gameManagerScript->isShuffling) {
    CheckAndActivateBomb();
  }
}

void TileClick::Tint(const engine::Color& color) {
  // A colour set outright ends any brightening on its way.
  fadeLeft_ = 0.0f;
  ApplyTint(color);
}

void TileClick::Fade(float dt) {
  fadeLeft_ = std::max(0.0f, fadeLeft_ - dt);
  const float done = 1.0f - fadeLeft_ / kFreeFadeSeconds;
  auto mix = [done](float from, float to) { return from + (to - from) * done; };
  // The last step lands on white exactly, not on a rounding of it.
  ApplyTint(fadeLeft_ > 0 ? engine::Color{mix(fadeFrom_.r, enableColor.r), mix(fadeFrom_.g, enableColor.g),
                                          mix(fadeFrom_.b, enableColor.b), mix(fadeFrom_.a, enableColor.a)}
                          : enableColor);
}

void TileClick::ApplyTint(const engine::Color& color) {
  for (const auto& image : tintedImages) {
    if (image) image->SetColor(color);
  }
}

// --- Tap --------------------------------------------------------------------

void TileClick::Tap() {
  if (isDisabled) {
    AnswerCoveredTap();
    return;
  }
  if (!handScript || !gameManagerScript) return;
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
  PlayLevelSound(world(), sounds::clickTile);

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

// The player learns the tap landed and that this tile must wait; the tile
// itself, its state and the level stay as they are.
void TileClick::AnswerCoveredTap() {
  if (currentState != TileState::origin || !face) return;
  PlayLevelSound(world(), sounds::coveredTile);
  if (shakeLeft_ <= 0) faceRest_ = face->localPosition();
  shakeLeft_ = kCoveredShakeSeconds;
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
  // A shuffled tile may take the layer of the place it goes to while its
  // area still touches the same tiles, and who covers whom is decided when
  // a contact starts. Off now, the area ends every contact, and back on
  // near the new place it meets its neighbours again with the layers of
  // the new places.
  if (type == MoveType::shuffle) SetTriggerEnabled(false);
}

void TileClick::UpdateOriginSiblingData() {
  originLayer = gameObject().parent();
  originLayerSiblingIndex = gameObject().GetSiblingIndex();
}

// --- Movement ---------------------------------------------------------------

void TileClick::Update(float dt) {
  if (shakeLeft_ > 0) Shake(dt);
  if (fadeLeft_ > 0) Fade(dt);
  if (currentState == TileState::lerping) Move(dt);
  if (tileBomb && gameManagerScript) tileBomb->Tick(dt, *gameManagerScript);
}

void TileClick::Shake(float dt) {
  if (!face) return;
  shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
  const float done = 1.0f - shakeLeft_ / kCoveredShakeSeconds;
  // Three swings, each smaller than the last, back at rest when time is up.
  const float swing = std::sin(done * 6.0f * std::numbers::pi_v<float>) * (1.0f - done);
  face->SetLocalPosition(shakeLeft_ > 0 ? faceRest_ + engine::Vec2{kCoveredShakeReach * swing, 0} : faceRest_);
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
  if (moveType == MoveType::shuffle) SetTriggerEnabled(distance < kShuffleTriggerDistance);
  if (distance >= kArrivalDistance) return;

  self.SetLocalPosition(targetPosition);
  if (animator) animator->SetBool("IsFlying", false);
  if (moveType == MoveType::toSlot) {
    currentState = TileState::inSlot;
    if (handScript) handScript->SetTileArrived(*this, true);
    if (IsQuestionTile()) {
      if (animator) {
        animator->SetEnabled(true);
        animator->SetBool("QuestionTileFlip", true);
      }
    } else if (handScript) {
      handScript->SearchAndCleanSlots();
    }
  } else {
    currentState = TileState::origin;
    // Covers found on the way were not shown on a moving tile.
    Tint(isDisabled ? disableColor : enableColor);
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

void TileClick::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["currentState"] = TileStateName(currentState);
  fields["isDisabled"] = isDisabled;
  fields["isTargeted"] = isTargeted;
  fields["coverCount"] = overlapCorners.size();
  // A bare tile reads as one without a bomb, its fuse full.
  fields["bombState"] = static_cast<int>(tileBomb ? tileBomb->bombState : BombState::nobomb);
  fields["bombLeftTime"] = tileBomb ? tileBomb->bombLeftTime : TileBomb::kFuseSeconds;
  fields["isQuestionTile"] = IsQuestionTile();
  fields["hasCoin"] = HasCoin();
}

}  // namespace tritile
