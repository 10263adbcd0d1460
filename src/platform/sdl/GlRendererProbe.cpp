/*
 * Forks a child that creates a GL context and writes the renderer's name into a pipe, which the
 * parent reads until end of file or a deadline. Start gives a probe that owns the child and the
 * pipe's read end. Answer collects the text and then gives up both through Reap; the destructor
 * does the same for a probe that was not asked.
 */
#include "platform/sdl/GlRendererProbe.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <SDL.h>

namespace tritile::platform {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// In the child: a hidden window with a GL context, the renderer's name
// down the pipe, and out without running the parent's exit handlers.
[[noreturn]] void ProbeAndExit(int out) {
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    using GetString = const unsigned char* (*)(unsigned);
    // Creating the context also made it current, which glGetString needs.
    auto getString = context ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (name) {
      const auto* text = reinterpret_cast<const char*>(name);
      std::size_t left = std::strlen(text);
      while (left > 0) {
        // A pipe may take only part of the text, so the rest is sent in further rounds.
        ssize_t written = write(out, text, left);
        if (written <= 0) break;
        text += written;
        left -= static_cast<std::size_t>(written);
      }
    }
  }
  // Exiting closes the write end, which the parent sees as end of file; with no name written, its
  // text stays empty.
  _exit(0);
}

}  // namespace

GlRendererProbe GlRendererProbe::Start() {
  int fds[2];
  if (pipe(fds) != 0) return GlRendererProbe(-1, -1);
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    ProbeAndExit(fds[1]);
  }
  // The parent's copy must be closed, or read would not see end of file after the child exits.
  close(fds[1]);
  if (child < 0) {
    close(fds[0]);
    return GlRendererProbe(-1, -1);
  }
  return GlRendererProbe(child, fds[0]);
}

// The source is left with -1 in both, so its destructor closes and kills nothing.
GlRendererProbe::GlRendererProbe(GlRendererProbe&& other) noexcept
    : child_(std::exchange(other.child_, -1)), pipe_(std::exchange(other.pipe_, -1)) {}

GlRendererProbe::~GlRendererProbe() { Reap(true); }

std::optional<std::string> GlRendererProbe::Answer(std::chrono::milliseconds timeout) {
  if (pipe_ < 0) return std::nullopt;
  std::string text;
  bool finished = false;
  // Fixed once, so interrupted calls and partial reads do not extend the wait.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!finished) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd ready{pipe_, POLLIN, 0};
    int polled = poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) break;
    char buffer[256];
    ssize_t got = read(pipe_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      finished = true;
    } else {
      text.append(buffer, static_cast<std::size_t>(got));
    }
  }
  // After end of file the child is left to exit by itself; after a timeout it is killed, and text
  // read so far is dropped.
  Reap(!finished);
  if (!finished || text.empty()) return std::nullopt;
  return text;
}

void GlRendererProbe::Reap(bool stop) {
  if (pipe_ >= 0) close(pipe_);
  pipe_ = -1;
  // Also guards kill, where a pid of -1 would address all processes this one may signal.
  if (child_ <= 0) return;
  if (stop) kill(child_, SIGKILL);
  // Waiting collects the child's exit status so that no zombie stays; a signal only restarts the
  // wait.
  while (waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
  }
  child_ = -1;
}

}  // namespace tritile::platform
