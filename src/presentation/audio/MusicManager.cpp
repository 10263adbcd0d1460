/*
 * Chooses songs and passes them to the world's music player, asking AudioSettings before it starts
 * or resumes one. Start plays the first song; the other methods do nothing while audioSrc is null.
 */
#include "presentation/audio/MusicManager.h"

#include <nlohmann/json.hpp>

#include "engine/services/MusicPlayer.h"
#include "engine/services/RandomSource.h"
#include "presentation/audio/AudioSettings.h"

namespace tritile {

void MusicManager::Awake() {
  // A copy that loses the claim keeps a null audioSrc, so it cannot disturb the running song.
  if (!ClaimInstance()) return;
  audioSrc = world().services().music;
}

void MusicManager::Start() {
  PlayNextMusic();
}

void MusicManager::PlayNextMusic() {
  if (!audioSrc) return;
  // Stops before the checks, so the old song ends even with music off or no songs.
  audioSrc->Stop();
  if (!AudioSettings::MusicOn(world()) || songs.empty()) return;
  audioSrc->Play(GetRandomMusic(), true);
}

void MusicManager::PlayIfNoMusic() {
  if (audioSrc && !audioSrc->IsPlaying()) PlayNextMusic();
}

void MusicManager::StopMusic() {
  if (audioSrc) audioSrc->Stop();
}

void MusicManager::PauseMusic() {
  if (audioSrc) audioSrc->Pause();
}

void MusicManager::ResumeMusic() {
  if (audioSrc && !audioSrc->IsPlaying() && AudioSettings::MusicOn(world())) audioSrc->Resume();
}

std::string MusicManager::GetRandomMusic() {
  engine::RandomSource* random = world().services().random;
  if (songs.empty() || !random) return {};
  // The upper bound has to be exclusive: three songs need 0, 1 or 2.
  const int index = random->Range(0, static_cast<int>(songs.size()));
  return songs[static_cast<std::size_t>(index)];
}

void MusicManager::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["songs"] = songs;
  fields["currentTrack"] = audioSrc ? audioSrc->CurrentClip() : std::string();
  fields["playing"] = audioSrc && audioSrc->IsPlaying();
}

}  // namespace tritile
