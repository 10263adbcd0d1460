#pragma once

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {
class World;
}

namespace tritile {

// A plate at the top of the window telling the player, in plain words, what
// is wrong with the save: what happened to the file when it was opened (on
// the first scene only, or all along when nothing of this run is kept), and
// while saving fails. A scene load clears the canvas, so the plate is built
// again above each new scene; presses pass through it.
class SaveNoticeBanner {
 public:
  // `progressIsKept` is false when the session runs on a store in memory.
  SaveNoticeBanner(std::optional<std::string> openingNotice, bool progressIsKept);

  // After every frame: shows, updates or removes the plate; tells standard
  // error once when saving starts to fail.
  void Update(engine::World& world);

  static constexpr const char* kObjectName = "SaveNotice";

 private:
  std::optional<std::string> Notice(const engine::World& world);
  void Show(engine::World& world, const std::string& text);

  std::optional<std::string> openingNotice_;
  bool openingNoticeLasts_;
  std::string firstScene_;
  bool failureTold_ = false;
  engine::Handle<engine::GameObject> plate_;
};

}  // namespace tritile
