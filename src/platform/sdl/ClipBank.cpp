#include "platform/sdl/ClipBank.h"

#include <cstring>

#include "content/sound/ClipSynthesizer.h"

namespace tritile::platform {

ClipBank::ClipBank(int frequency, Uint16 format, int channels)
    : frequency_(frequency), format_(format), channels_(channels), worker_([this] { Work(); }) {}

ClipBank::~ClipBank() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
  for (auto& [path, slot] : slots_) {
    if (slot.chunk) Mix_FreeChunk(slot.chunk);
  }
}

std::optional<std::vector<Uint8>> ClipBank::Render(const std::string& path) const {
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
  const int sourceBytes = static_cast<int>(pcm->samples.size() * sizeof(std::int16_t));
  std::vector<Uint8> bytes(static_cast<std::size_t>(sourceBytes) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(bytes.data(), pcm->samples.data(), static_cast<std::size_t>(sourceBytes));
  if (cvt.needed) {
    cvt.len = sourceBytes;
    cvt.buf = bytes.data();
    if (SDL_ConvertAudio(&cvt) < 0) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
  } else {
    bytes.resize(static_cast<std::size_t>(sourceBytes));
  }
  return bytes;
}

void ClipBank::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::string path = std::move(queue_.front());
    queue_.pop_front();
    if (slots_[path].done) continue;
    lock.unlock();
    auto bytes = Render(path);
    lock.lock();
    Slot& slot = slots_[path];
    if (!slot.done) {
      slot.bytes = std::move(bytes);
      slot.done = true;
    }
  }
}

Mix_Chunk* ClipBank::ChunkOf(Slot& slot) {
  if (!slot.chunk && slot.bytes && !slot.bytes->empty()) {
    // The chunk points into our buffer, which stays put until the bank goes.
    slot.chunk = Mix_QuickLoad_RAW(slot.bytes->data(), static_cast<Uint32>(slot.bytes->size()));
  }
  return slot.chunk;
}

Mix_Chunk* ClipBank::Ready(std::string_view path) {
  std::lock_guard lock(mutex_);
  auto it = slots_.find(path);
  if (it == slots_.end()) it = slots_.emplace(std::string(path), Slot{}).first;
  Slot& slot = it->second;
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
  auto bytes = Render(std::string(path));
  std::lock_guard lock(mutex_);
  Slot& slot = slots_[std::string(path)];
  if (!slot.done) {
    slot.bytes = std::move(bytes);
    slot.done = true;
  }
  return ChunkOf(slot);
}

bool ClipBank::Missing(std::string_view path) {
  std::lock_guard lock(mutex_);
  auto it = slots_.find(path);
  return it != slots_.end() && it->second.done && !it->second.bytes;
}

void ClipBank::Prefetch(const std::vector<std::string_view>& paths) {
  std::lock_guard lock(mutex_);
  for (std::string_view path : paths) {
    Slot& slot = slots_[std::string(path)];
    if (slot.queued || slot.done) continue;
    slot.queued = true;
    queue_.emplace_back(path);
  }
  wake_.notify_one();
}

}  // namespace tritile::platform
