#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/BombState.h"

namespace tritile {

class GameManager;

// The bomb a tile may carry: armed when the level starts with its marker
// shown, it counts down once the tile is uncovered during play, ticks
// audibly in its last ten seconds and loses the level when it reaches zero.
// It does not count while a popup that pauses play is open.
// The tile drives it (Tick) so a move and the countdown keep their order
// within a frame.
class TileBomb : public engine::Component {
 public:
  static constexpr float kFuseSeconds = 30;

  BombState bombState = BombState::nobomb;
  float bombTotalTime = kFuseSeconds;
  float bombLeftTime = kFuseSeconds;

  // The tile's "Bomb" marker and its parts, wired by TileFactory.
  engine::Handle<engine::GameObject> marker;
  engine::Handle<engine::GameObject> body;
  engine::Handle<engine::GameObject> bar;
  engine::Handle<engine::GameObject> fuse;
  engine::Handle<engine::Image> bombTimerBar;
  engine::Handle<engine::GameObject> bombCountDownPanel;
  engine::Handle<engine::Text> bombCountDownPanelText;

  bool CheckTileHasBomb() const;
  // Armed (not counting) when the marker shows, else no bomb.
  void Arm();
  void CheckAndActivateBomb();
  void PauseBomb();
  void ResumeBomb();
  void RemoveBomb();
  // One frame of the countdown, as the level stands.
  void Tick(float dt, GameManager& game);

  std::string TypeName() const override { return "TileBomb"; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void StartBombTicking();
  void StopBombTicking();
  void ShowBombCountdown();
  // The effects player's id of the bomb's ticking; 0 while silent.
  int bombTickingLoop = 0;
};

}  // namespace tritile
