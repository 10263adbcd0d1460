// The window's own figures, in a real window on the display of $DISPLAY
// (run it under Xvfb without one): process start to the first frame
// presented, and the resident memory on home and on level 321. Each run
// is the game as a player starts it, in a fresh data folder, with the
// dummy sound driver unless SDL_AUDIODRIVER says otherwise, so the sounds
// are made and held as with a sound card.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/game/ProcessMemory.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct WindowRun {
  double startupMs = 0;
  tritile::ProcessMemory memory;
};

// The monotonic time in the game's start-up line, as a time of our clock
// (both are CLOCK_MONOTONIC).
std::optional<Clock::time_point> PresentedAt(const std::filesystem::path& log) {
  std::ifstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    const std::string mark = "[Startup] first frame presented";
    if (line.rfind(mark, 0) != 0) continue;
    auto at = line.find("(monotonic ");
    if (at == std::string::npos) return std::nullopt;
    const double seconds = std::strtod(line.c_str() + at + 11, nullptr);
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
  }
  return std::nullopt;
}

// Starts the game, waits for its first presented frame, lets it run for
// `settle` and reads its memory; then closes it as the window manager
// would. Empty with the reason in `error`.
std::optional<WindowRun> RunWindow(const std::vector<std::string>& extraArgs, std::chrono::milliseconds settle,
                                   std::string& error) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tritile-window-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::vector<std::string> args = {TRITILE_GAME_EXE, "--data-dir", dir.string()};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  setenv("SDL_AUDIODRIVER", std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy", 1);

  pid_t pid = 0;
  const Clock::time_point spawned = Clock::now();
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    error = "cannot start the game";
    return std::nullopt;
  }
  std::optional<Clock::time_point> presented;
  while (!presented && Clock::now() - spawned < std::chrono::seconds(20)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    presented = PresentedAt(dir / "tritile.log");
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      error = "the game ended before its first frame (is there a display?)";
      std::filesystem::remove_all(dir);
      return std::nullopt;
    }
  }
  std::optional<WindowRun> run;
  if (presented) {
    std::this_thread::sleep_for(settle);
    auto memory = tritile::ProcessMemory::Read("/proc/" + std::to_string(pid) + "/status");
    if (memory) run = WindowRun{std::chrono::duration<double, std::milli>(*presented - spawned).count(), *memory};
  }
  if (!run) error = "no start-up line or memory figures from the game";
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::filesystem::remove_all(dir);
  return run;
}

void Report(benchmark::State& state, const std::vector<std::string>& args, std::chrono::milliseconds settle) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: run under Xvfb");
    return;
  }
  double resident = 0;
  double peak = 0;
  for (auto _ : state) {
    std::string error;
    auto run = RunWindow(args, settle, error);
    if (!run) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(run->startupMs / 1000.0);
    resident = std::max(resident, run->memory.residentMb);
    peak = std::max(peak, run->memory.peakMb);
  }
  state.counters["residentMB"] = resident;
  state.counters["peakMB"] = peak;
}

const std::vector<std::string> kRenderers[] = {{}, {"--renderer", "accelerated"}};

// Time: process start to the first frame presented. Memory: three seconds
// into the home scene (its music playing).
void BM_WindowHome(benchmark::State& state) {
  Report(state, kRenderers[state.range(0)], std::chrono::milliseconds(3000));
}
BENCHMARK(BM_WindowHome)->ArgName("forcedAccelerated")->Arg(0)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Memory eight seconds into level 321, all 255 tiles on the board.
void BM_WindowLevel321(benchmark::State& state) {
  std::vector<std::string> args = kRenderers[state.range(0)];
  args.insert(args.end(), {"--level", "321"});
  Report(state, args, std::chrono::milliseconds(8000));
}
BENCHMARK(BM_WindowLevel321)->ArgName("forcedAccelerated")->Arg(0)->Arg(1)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
