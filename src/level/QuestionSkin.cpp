/*
 * Swaps a tile's face and picture sprites for the question ones and back, keeping the real
 * picture's sprite in originTileImg in between. Awake ties the way back to the flip animation: its
 * start event puffs smoke, its middle event plays a sound and restores the sprites.
 */
#include "level/QuestionSkin.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/ParticleEffect.h"
#include "level/LevelSounds.h"
#include "presentation/audio/SoundKeys.h"

namespace tritile {

namespace {
constexpr const char* kNormalFace = "tile/face";
constexpr const char* kQuestionFace = "tile/questionFace";
constexpr const char* kQuestionPicture = "tile/question";
}  // namespace

void QuestionSkin::Start() {
  CheckWired({{"faceImage", bool(faceImage)}, {"picture", bool(picture)}});
}

void QuestionSkin::Awake() {
  On("QuestionFlipStartAnimEvent", [this] { AddQuestionFlipSmoke(); });
  On("QuestionFlipMiddleAnimEvent", [this] {
    PlayLevelSound(world(), sounds::tileSmoke);
    RemoveQuestionSkin();
  });
}

void QuestionSkin::AddQuestionFlipSmoke() {
  engine::GameObject& smoke = world().CreateObject("Smoke", &gameObject());
  smoke.SetLocalPosition({-3.5f, 11.4f});
  auto& effect = smoke.AddComponent<engine::ParticleEffect>("tileSmoke");
  effect.SetDuration(0.6f);
  effect.Play();
  // The delayed call holds a handle, not a reference, since the smoke may already be destroyed
  // when the second is over.
  engine::Handle<engine::GameObject> handle(smoke);
  Invoke([handle] {
    if (handle) handle->world().Destroy(handle.get());
  }, 1.0f);
}

void QuestionSkin::AddQuestionSkin() {
  isQuestionTile = true;
  if (picture) {
    // Saved before the swap; a second call without a removal in between would save the question
    // sprite instead.
    originTileImg = picture->sprite();
    picture->SetSprite(kQuestionPicture);
  }
  if (faceImage) faceImage->SetSprite(kQuestionFace);
}

void QuestionSkin::RemoveQuestionSkin() {
  isQuestionTile = false;
  if (faceImage) faceImage->SetSprite(kNormalFace);
  if (picture && !originTileImg.empty()) picture->SetSprite(originTileImg);
}

}  // namespace tritile
