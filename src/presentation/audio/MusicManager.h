#pragma once

#include <string>
#include <vector>

#include "engine/SharedInstance.h"

namespace engine {
class MusicPlayer;
}

namespace tritile {

// The background music: one looping track at a time, chosen at random from
// `songs`, on the one music player that lives across scenes. Every scene
// brings a MusicManager; the first to wake stays for the whole run and the
// copies of later scenes remove themselves, so the music goes on through a
// scene change without starting again. Found through
// MusicManager::instance(world).
class MusicManager final : public engine::SharedInstance<MusicManager> {
 public:
  // Clip paths of the tracks (scene content). Empty: the music stays
  // silent.
  std::vector<std::string> songs;

  // A new random track, looping (the same one may come again); with
  // "Music" off only the stop.
  void PlayNextMusic();
  void PlayIfNoMusic();
  void StopMusic();
  // Keeps the position for ResumeMusic.
  void PauseMusic();
  // A paused track continues, a stopped one starts again; nothing with
  // "Music" off or while a track plays.
  void ResumeMusic();
  // A uniform draw from `songs` through the world's random source; empty
  // when there are no songs.
  std::string GetRandomMusic();

  std::string TypeName() const override { return "MusicManager"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::MusicPlayer* audioSrc = nullptr;
};

}  // namespace tritile
