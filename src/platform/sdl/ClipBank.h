#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <SDL_mixer.h>

namespace tritile::platform {

// The synthesised clips as SDL_mixer chunks in the sound card's format.
// Rendering a song takes a few hundred milliseconds, so clips are rendered
// on a worker thread of their own: asking for a clip that is not ready yet
// queues it and answers null, and a later frame finds it. Short effects
// can be rendered on the spot instead. Chunks are made and freed on the
// thread that owns the bank; the worker only fills sample buffers. A song
// holds several megabytes, so the one the music leaves is let go.
class ClipBank {
 public:
  // The format the device was opened with (Mix_QuerySpec).
  ClipBank(int frequency, Uint16 format, int channels);
  ~ClipBank();
  ClipBank(const ClipBank&) = delete;
  ClipBank& operator=(const ClipBank&) = delete;

  // The chunk if it is rendered; null while it renders (queued on the
  // first ask) and for a path with no recipe.
  Mix_Chunk* Ready(std::string_view path);
  // The chunk, rendered here and now if the worker has not done it yet.
  Mix_Chunk* Now(std::string_view path);
  // Whether the path has turned out to have no recipe.
  bool Missing(std::string_view path);
  // Queues clips for the worker (the effects, right after start-up).
  void Prefetch(const std::vector<std::string_view>& paths);
  // Holds the worker between clips (queued clips wait) until resumed: a
  // song takes the CPU that the window's first frame needs.
  void PauseRendering();
  void ResumeRendering();
  // Frees a clip that no channel plays any more, or drops it from the
  // queue; asked for again, it renders anew.
  void Release(std::string_view path);

 private:
  // Samples in the device's format, in the synthesiser's own buffer when
  // that format is its own (no copy of a song is ever made).
  struct Samples {
    std::vector<std::int16_t> storage;
    std::size_t bytes = 0;
  };
  struct Slot {
    bool queued = false;
    bool done = false;
    bool released = false;  // let go while it rendered: dropped when done
    std::optional<Samples> samples;  // empty: no recipe
    Mix_Chunk* chunk = nullptr;
  };

  std::optional<Samples> Render(const std::string& path) const;
  Mix_Chunk* ChunkOf(Slot& slot);
  void Work();

  int frequency_;
  Uint16 format_;
  int channels_;
  std::mutex mutex_;
  mutable std::mutex convertMutex_;
  std::condition_variable wake_;
  std::deque<std::string> queue_;
  std::map<std::string, Slot, std::less<>> slots_;
  bool stopping_ = false;
  bool paused_ = false;
  std::thread worker_;
};

}  // namespace tritile::platform
