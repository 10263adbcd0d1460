#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace tritile::platform {

// Asks the machine's OpenGL which renderer it really is ("llvmpipe (LLVM
// 15.0.6, 256 bits)", "AMD Radeon ...") in a child process: loading a GL
// stack costs tens of megabytes that stay mapped for the life of the
// process, so the game's own process only ever loads the one it draws
// with. Start it before SDL starts in this process (the child is a fork of
// it) and collect the answer when the window's renderer is made.
class GlRendererProbe {
 public:
  // Forks the child; a probe that could not start answers nothing.
  static GlRendererProbe Start();
  GlRendererProbe(GlRendererProbe&& other) noexcept;
  GlRendererProbe& operator=(GlRendererProbe&&) = delete;
  GlRendererProbe(const GlRendererProbe&) = delete;
  ~GlRendererProbe();

  // The GL_RENDERER text, or nothing when no GL context could be made or
  // the child did not answer in time (it is then stopped). Once only.
  std::optional<std::string> Answer(std::chrono::milliseconds timeout);

 private:
  GlRendererProbe(pid_t child, int pipe) : child_(child), pipe_(pipe) {}
  void Reap(bool stop);

  pid_t child_ = -1;
  int pipe_ = -1;
};

}  // namespace tritile::platform
