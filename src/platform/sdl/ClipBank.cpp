/*
 * Turns clip paths into SDL_mixer chunks, with a slot per path that moves from queued to done.
 * Ready and Prefetch put paths in queue_; the worker takes them out, renders with mutex_ unlocked
 * and stores the samples under the lock again. Now renders on the calling thread instead, so both
 * threads may render the same clip, and the first result stored wins. Chunks are made from the
 * samples only when a caller asks.
 */
#include "platform/sdl/ClipBank.h"

#include <algorithm>

#include "content/sound/ClipSynthesizer.h"

namespace tritile::platform {

// worker_ is the last member declared, so the mutex, the queue and the flags exist before the
// thread starts to use them.
ClipBank::ClipBank(int frequency, Uint16 format, int channels)
    : frequency_(frequency), format_(format), channels_(channels), worker_([this] { Work(); }) {}

ClipBank::~ClipBank() {
  {
    // Setting the flag under the mutex keeps the wake-up from falling between the worker's check
    // and its sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
  // With the worker joined no lock is needed. Chunks go before slots_ because they point into the
  // slots' buffers.
  for (auto& [path, slot] : slots_) {
    if (slot.chunk) Mix_FreeChunk(slot.chunk);
  }
}

std::optional<ClipBank::Samples> ClipBank::Render(const std::string& path) const {
  auto pcm = content::ClipSynthesizer::Synthesize(path);
  if (!pcm || pcm->samples.empty()) return std::nullopt;
  // SDL's converter keeps shared state of its own (the resampling filter
  // table), so the worker and an on-the-spot render must not convert at once.
  std::lock_guard convertLock(convertMutex_);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(pcm->channels), pcm->sampleRate, format_,
                        static_cast<Uint8>(channels_), frequency_) < 0) {
    return std::nullopt;
  }
  Samples out{std::move(pcm->samples), 0};
  const std::size_t sourceBytes = out.storage.size() * sizeof(std::int16_t);
  out.bytes = sourceBytes;
  if (cvt.needed) {
    // The converter works in place in a buffer len_mult times the source.
    const std::size_t room = sourceBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1));
    // Rounds bytes up to whole 16-bit samples. With len_mult 4, 2000 source bytes need 8000 bytes,
    // or 4000 samples; a len_cvt of 4000 then cuts the storage to 2000 samples.
    out.storage.resize((room + sizeof(std::int16_t) - 1) / sizeof(std::int16_t));
    cvt.len = static_cast<int>(sourceBytes);
    cvt.buf = reinterpret_cast<Uint8*>(out.storage.data());
    if (SDL_ConvertAudio(&cvt) < 0) return std::nullopt;
    out.bytes = static_cast<std::size_t>(cvt.len_cvt);
    // The room the converter needed is twice what a mono effect takes
    // once it is stereo; only the result is kept.
    out.storage.resize((out.bytes + sizeof(std::int16_t) - 1) / sizeof(std::int16_t));
    out.storage.shrink_to_fit();
  }
  return out;
}

void ClipBank::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || (!paused_ && !queue_.empty()); });
    // Tested before the queue is touched, so clips still waiting at shutdown are not rendered.
    if (stopping_) return;
    std::string path = std::move(queue_.front());
    queue_.pop_front();
    // Now may have rendered the clip while it waited in the queue.
    if (slots_[path].done) continue;
    lock.unlock();
    auto samples = Render(path);
    lock.lock();
    // The slot is looked up afresh: while the lock was open, Now could finish the clip and Release
    // could erase it.
    auto it = slots_.find(path);
    if (it == slots_.end()) continue;
    if (it->second.released) {
      slots_.erase(it);
      continue;
    }
    // Samples that Now stored first must stay, since a chunk may already point into them.
    if (!it->second.done) {
      it->second.samples = std::move(samples);
      it->second.done = true;
    }
  }
}

// The caller holds mutex_. A slot without samples gives null.
Mix_Chunk* ClipBank::ChunkOf(Slot& slot) {
  if (!slot.chunk && slot.samples && slot.samples->bytes > 0) {
    // The chunk points into our buffer, which stays put until the slot goes.
    slot.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(slot.samples->storage.data()),
                                   static_cast<Uint32>(slot.samples->bytes));
  }
  return slot.chunk;
}

Mix_Chunk* ClipBank::Ready(std::string_view path) {
  std::lock_guard lock(mutex_);
  auto it = slots_.find(path);
  if (it == slots_.end()) it = slots_.emplace(std::string(path), Slot{}).first;
  Slot& slot = it->second;
  // Asking again takes back a Release made while the worker was rendering.
  slot.released = false;
  if (slot.done) return ChunkOf(slot);
  if (!slot.queued) {
    slot.queued = true;
    queue_.push_back(it->first);
    wake_.notify_one();
  }
  return nullptr;
}

Mix_Chunk* ClipBank::Now(std::string_view path) {
  {
    std::lock_guard lock(mutex_);
    auto it = slots_.find(path);
    if (it != slots_.end() && it->second.done) return ChunkOf(it->second);
  }
  auto samples = Render(std::string(path));
  std::lock_guard lock(mutex_);
  Slot& slot = slots_[std::string(path)];
  slot.released = false;
  // The worker may have finished during the unlocked render; its samples are kept and ours
  // dropped.
  if (!slot.done) {
    slot.samples = std::move(samples);
    slot.done = true;
  }
  return ChunkOf(slot);
}

bool ClipBank::Missing(std::string_view path) {
  std::lock_guard lock(mutex_);
  auto it = slots_.find(path);
  return it != slots_.end() && it->second.done && !it->second.samples;
}

void ClipBank::Prefetch(const std::vector<std::string_view>& paths) {
  std::lock_guard lock(mutex_);
  for (std::string_view path : paths) {
    Slot& slot = slots_[std::string(path)];
    if (slot.queued || slot.done) continue;
    slot.queued = true;
    queue_.emplace_back(path);
  }
  // One wake-up is enough for many clips: the single worker goes on until the queue is empty.
  wake_.notify_one();
}

void ClipBank::PauseRendering() {
  std::lock_guard lock(mutex_);
  // A clip already being rendered is still finished; this does not wait for it.
  paused_ = true;
}

void ClipBank::ResumeRendering() {
  {
    std::lock_guard lock(mutex_);
    paused_ = false;
  }
  wake_.notify_one();
}

void ClipBank::Release(std::string_view path) {
  std::lock_guard lock(mutex_);
  auto it = slots_.find(path);
  if (it == slots_.end()) return;
  Slot& slot = it->second;
  if (!slot.done) {
    auto queued = std::find(queue_.begin(), queue_.end(), path);
    // Neither done nor queued means the worker took it out. Its slot must stay so that Work sees
    // the flag and drops the result.
    if (queued == queue_.end()) {
      slot.released = true;  // the worker has it now
      return;
    }
    queue_.erase(queued);
  }
  // SDL_mixer halts any channel still playing a chunk it frees.
  if (slot.chunk) Mix_FreeChunk(slot.chunk);
  slots_.erase(it);
}

}  // namespace tritile::platform
