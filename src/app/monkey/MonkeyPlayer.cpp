#include "app/monkey/MonkeyPlayer.h"

#include <algorithm>
#include <vector>

#include "engine/input/PointerInput.h"
#include "engine/ui/Button.h"
#include "level/TileClick.h"

namespace tritile {

MonkeyPlayer::MonkeyPlayer(std::uint64_t seed)
    : session_(DriverSession::Options{std::nullopt, seed, false}), random_(seed) {
  // A player somewhere along the road, so the monkey meets every kind of
  // level and every unlocked picture, not just the first tutorial levels.
  session_.Execute("scene load HomeScene");
  const int highest = static_cast<int>(Below(1599)) + 1;
  session_.Execute("store set HighestLevel int " + std::to_string(highest));
  session_.Execute("store set CurrentLevel int " + std::to_string(Below(highest) + 1));
  ++figures_.sceneLoads;
}

void MonkeyPlayer::Act() {
  // On a board, mostly tiles, as a player plays, with a button or a stray
  // tap now and then; elsewhere (home, popups, end panels) mostly buttons,
  // so every popup gets opened and closed. Rarely a scene change by hand,
  // or a pause of up to half a minute.
  const bool onBoard = HasTiles();
  const std::size_t roll = Below(1000);
  const std::size_t tiles = onBoard ? 800 : 0;
  const std::size_t buttons = tiles + (onBoard ? 80 : 600);
  const std::size_t anywhere = buttons + (onBoard ? 95 : 370);
  if (roll < tiles) {
    TapATile();
  } else if (roll < buttons) {
    PressAButton();
  } else if (roll < anywhere) {
    TapAnywhere();
  } else if (roll < anywhere + 10) {
    ChangeScene();
  } else {
    RunFrames(static_cast<int>(Below(30 * 60)) + 1);
  }
  RunFrames(static_cast<int>(Below(20)) + 1);
  ++figures_.actions;
}

bool MonkeyPlayer::HasTiles() {
  bool found = false;
  session_.world().ForEachInDrawOrder([&](engine::GameObject& object) {
    found = found || (object.GetComponent<TileClick>() && !object.isDestroying());
  });
  return found;
}

void MonkeyPlayer::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    session_.Execute("frames 1");
    ++figures_.frames;
    invariants_.Check(session_.world());
  }
}

void MonkeyPlayer::TapAt(engine::Vec2 canvasPoint) {
  session_.world().System<engine::PointerInput>(engine::FramePhase::Input).Press(canvasPoint);
}

void MonkeyPlayer::TapATile() {
  std::vector<engine::GameObject*> tiles;
  session_.world().ForEachInDrawOrder([&](engine::GameObject& object) {
    if (object.GetComponent<TileClick>() && !object.isDestroying()) tiles.push_back(&object);
  });
  if (tiles.empty()) return TapAnywhere();
  TapAt(engine::PointerInput::CanvasPointOf(*tiles[Below(tiles.size())]));
}

void MonkeyPlayer::TapAnywhere() {
  const float x = static_cast<float>(Below(1081)) - 540.0f;
  const float y = static_cast<float>(Below(1921)) - 960.0f;
  TapAt({x, y});
}

void MonkeyPlayer::PressAButton() {
  std::vector<engine::Button*> buttons;
  session_.world().ForEachInDrawOrder([&](engine::GameObject& object) {
    auto* button = object.GetComponent<engine::Button>();
    if (button && button->isActiveAndEnabled() && button->IsInteractable() &&
        !object.isDestroying()) {
      buttons.push_back(button);
    }
  });
  if (buttons.empty()) return TapAnywhere();
  buttons[Below(buttons.size())]->Click();
}

void MonkeyPlayer::ChangeScene() {
  static const char* const kScenes[] = {"HomeScene", "GameScene"};
  const char* scene = kScenes[Below(2)];
  // A level picked on the map: any level up to the highest one reached.
  const auto highest = session_.world().services().store->FindInt("HighestLevel").value_or(1);
  if (scene == kScenes[1] && highest >= 1) {
    const auto level = static_cast<std::int64_t>(
                           Below(static_cast<std::size_t>(std::min<std::int64_t>(highest, 1599)))) +
                       1;
    session_.Execute("store set CurrentLevel int " + std::to_string(level));
  }
  session_.Execute(std::string("scene load ") + scene);
  invariants_.SceneChanged();
  ++figures_.sceneLoads;
}

}  // namespace tritile
