#include "platform/headless/RecordingEffectsPlayer.h"

#include <algorithm>

#include "platform/headless/BoundedRecord.h"

namespace tritile::platform {

void RecordingEffectsPlayer::PlayOneShot(std::string_view clipPath) {
  AppendBounded(oneShots_, std::string(clipPath), kKeptRecords);
}

int RecordingEffectsPlayer::StartLoop(std::string_view clipPath) {
  const int id = nextLoopId_++;
  if (loops_.size() >= 2 * kKeptRecords) {
    // The oldest stopped loops go; a loop still playing is the player's state.
    const auto oldest = loops_.end() - static_cast<std::ptrdiff_t>(kKeptRecords);
    loops_.erase(std::remove_if(loops_.begin(), oldest, [](const Loop& loop) { return !loop.playing; }), oldest);
  }
  loops_.push_back({id, std::string(clipPath), true});
  return id;
}

void RecordingEffectsPlayer::StopLoop(int loopId) {
  for (Loop& loop : loops_) {
    if (loop.id == loopId) loop.playing = false;
  }
}

void RecordingEffectsPlayer::StopAll() {
  for (Loop& loop : loops_) loop.playing = false;
  ++stopAllCount_;
}

std::vector<std::string> RecordingEffectsPlayer::PlayingLoops() const {
  std::vector<std::string> clips;
  for (const Loop& loop : loops_) {
    if (loop.playing) clips.push_back(loop.clip);
  }
  return clips;
}

void RecordingEffectsPlayer::ClearRecord() {
  // Ids keep counting: a game that still holds an old loop id must not stop
  // a new loop with it.
  oneShots_.clear();
  loops_.clear();
  stopAllCount_ = 0;
}

}  // namespace tritile::platform
