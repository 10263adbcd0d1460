#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/animation/Animator.h"
#include "engine/input/PointerTarget.h"
#include "engine/physics/TriggerListener.h"
#include "engine/ui/Image.h"
#include "level/TileState.h"

namespace tritile {

class Hand;
class GameManager;
class QuestionSkin;
class TileBomb;

// One tile of a main level. A tile of a higher object layer that overlaps it
// covers it (it turns grey and cannot be picked). A tap sends it flying into
// the slot bar; undo flies it back, shuffle moves it, a crush removes it.
//
// The tile's object carries this component, an Animator and a BoxTrigger2D
// (and TileBomb, QuestionSkin once it has them); its tag names its picture.
// TileFactory wires the named parts.
class TileClick : public engine::Component,
                  public engine::PointerTarget,
                  public engine::TriggerListener {
 public:
  static constexpr float kToSlotSpeed = 3000.0f;  // canvas units per second
  static constexpr float kArrivalDistance = 0.01f;
  static constexpr float kShuffleTriggerDistance = 1.0f;
  // A tap on a covered tile shakes its face sideways, dying away.
  static constexpr float kCoveredShakeSeconds = 0.25f;
  static constexpr float kCoveredShakeReach = 7.0f;  // canvas units
  // A tile that comes free brightens from grey over this long.
  static constexpr float kFreeFadeSeconds = 0.2f;

  engine::Handle<Hand> handScript;
  engine::Handle<GameManager> gameManagerScript;

  engine::Vec2 originPosition;
  engine::Handle<engine::GameObject> originLayer;
  int originLayerSiblingIndex = 0;
  engine::Vec2 targetPosition;
  MoveType moveType = MoveType::toSlot;
  TileState currentState = TileState::origin;
  bool isDisabled = false;
  bool isTargeted = false;
  // Set when the crush begins; such a tile is gone for undo and the bar.
  bool isCrushing = false;
  std::vector<engine::Handle<engine::GameObject>> overlapCorners;
  engine::Color enableColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color disableColor{158.0f / 255, 158.0f / 255, 158.0f / 255, 1.0f};
  engine::Handle<engine::Animator> animator;

  // The named parts (null on a bare tile). The coin marker, the bomb and
  // the question face exist only on a tile that was given them
  // (TileFactory::EnsureCoinPart, EnsureBombPart, EnsureQuestionSkin).
  engine::Handle<engine::GameObject> face;
  engine::Handle<engine::Image> picture;
  engine::Handle<engine::GameObject> coinMarker;
  engine::Handle<TileBomb> tileBomb;
  engine::Handle<QuestionSkin> questionSkin;
  // The images a tint colours: the face's and those of its parts and their
  // children, listed by the factory as it makes each part, so a fading tile
  // need not search its parts every frame.
  std::vector<engine::Handle<engine::Image>> tintedImages;

  void Tap();
  void SendTileToSlot();
  void MoveTile(engine::Vec2 localPosition, MoveType type);
  void UpdateOriginSiblingData();
  void RunCrushAnim(const std::string& crushType);
  void CrushEndAnimEvent();
  // The middle of a lightning tile's crush: the strike starts.
  void LightningAnimMiddle();
  void EnableTile();
  void DisalbeTile();

  // The tile's bomb, if it carries one.
  bool CheckTileHasBomb() const;
  void CheckAndActivateBomb();

  // Puts on the question face, made for the tile on first need.
  void AddQuestionSkin();
  bool IsQuestionTile() const;

  // The tile's face, picture and markers (null when the shape is broken or
  // the tile has no such marker).
  engine::GameObject* Face() const;
  engine::Image* PictureImage() const;
  engine::GameObject* CoinMarker() const;
  engine::GameObject* BombMarker() const;
  bool HasCoin() const;
  // Still brightening after it came free; its colour is on its way to white.
  bool IsFading() const { return fadeLeft_ > 0; }

  void OnPointerDown() override { Tap(); }
  void OnTriggerEnter2D(engine::BoxTrigger2D& other) override;
  void OnTriggerExit2D(engine::BoxTrigger2D& other) override;

  std::string TypeName() const override { return "TileClick"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 private:
  void Tint(const engine::Color& color);
  void ApplyTint(const engine::Color& color);
  void Move(float dt);
  void AnswerCoveredTap();
  void Shake(float dt);
  void Fade(float dt);
  void SetTriggerEnabled(bool enabled);

  float shakeLeft_ = 0.0f;
  engine::Vec2 faceRest_;
  float fadeLeft_ = 0.0f;
  engine::Color fadeFrom_;
};

}  // namespace tritile
