// The renderer's figures: start-up to the first drawn frame, one frame of
// the largest level at the canvas's full size in software, and the peak
// resident memory of a run.
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "app/game/ScreenshotSession.h"
#include "platform/sdl/SdlSession.h"

namespace {

double PeakResidentMegabytes(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The whole program, as a player starts it: exec, SDL, fonts, the home
// scene, one frame drawn and written out.
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
  const std::string command = std::string(TRITILE_GAME_EXE) + " --screenshot /tmp/tritile-bench-first.png --after 0";
  for (auto _ : state) {
    int status = std::system(command.c_str());
    if (status != 0) state.SkipWithError("tritile --screenshot failed");
  }
  state.counters["peakRssMB"] = PeakResidentMegabytes(RUSAGE_CHILDREN);
}
BENCHMARK(BM_ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// In the process: from nothing to the first frame drawn and read back.
void BM_StartToFirstFrame(benchmark::State& state) {
  std::string error;
  for (auto _ : state) {
    auto sdl = tritile::platform::SdlSession::Start(true, error);
    tritile::LaunchOptions options;
    auto session = tritile::ScreenshotSession::Create(options, error);
    if (!session) {
      state.SkipWithError(error.c_str());
      break;
    }
    session->Draw();
    SDL_Surface* pixels = session->canvas().Capture();
    benchmark::DoNotOptimize(pixels);
    SDL_FreeSurface(pixels);
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// Level 321 after five seconds, at 1080 x 1920 in the software renderer:
// every frame steps the game and draws it, as the window does.
void BM_Level321Frame(benchmark::State& state) {
  std::string error;
  auto sdl = tritile::platform::SdlSession::Start(true, error);
  tritile::LaunchOptions options;
  options.level = 321;
  options.afterSeconds = 5;
  auto session = tritile::ScreenshotSession::Create(options, error);
  if (!session) {
    state.SkipWithError(error.c_str());
    return;
  }
  session->Run();
  for (auto _ : state) {
    session->Step();
    session->Draw();
    SDL_RenderFlush(session->canvas().renderer());
  }
  state.counters["rasterisedLastFrame"] = static_cast<double>(session->renderer().cache().rasterisationsThisFrame());
  state.counters["peakRssMB"] = PeakResidentMegabytes(RUSAGE_SELF);
}
BENCHMARK(BM_Level321Frame)->Unit(benchmark::kMillisecond);

}  // namespace
