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
  double processorMs = 0;  // the game's own count, all its threads
  tritile::ProcessMemory memory;
};

// The game's start-up line, once it is written.
std::optional<std::string> StartupLine(const std::filesystem::path& log) {
  std::ifstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("[Startup] first frame presented", 0) == 0) return line;
  }
  return std::nullopt;
}

// The number after `mark` in the line, or nothing.
std::optional<double> NumberAfter(const std::string& line, const std::string& mark) {
  auto at = line.find(mark);
  if (at == std::string::npos) return std::nullopt;
  return std::strtod(line.c_str() + at + mark.size(), nullptr);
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
  std::optional<std::string> startup;
  while (!startup && Clock::now() - spawned < std::chrono::seconds(20)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    startup = StartupLine(dir / "tritile.log");
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      error = "the game ended before its first frame (is there a display?)";
      std::filesystem::remove_all(dir);
      return std::nullopt;
    }
  }
  std::optional<WindowRun> run;
  // The monotonic time is CLOCK_MONOTONIC, as our clock's.
  auto monotonic = startup ? NumberAfter(*startup, "(monotonic ") : std::nullopt;
  auto processor = startup ? NumberAfter(*startup, "processor time ") : std::nullopt;
  if (monotonic && processor) {
    const Clock::time_point presented(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*monotonic)));
    std::this_thread::sleep_for(settle);
    auto memory = tritile::ProcessMemory::Read("/proc/" + std::to_string(pid) + "/status");
    if (memory) run = WindowRun{std::chrono::duration<double, std::milli>(presented - spawned).count(), *processor, *memory};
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
  double processor = 0;
  for (auto _ : state) {
    std::string error;
    auto run = RunWindow(args, settle, error);
    if (!run) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(run->startupMs / 1000.0);
    processor += run->processorMs;
    resident = std::max(resident, run->memory.residentMb);
    peak = std::max(peak, run->memory.peakMb);
  }
  // Processor time to the first frame, the mean of the runs: what the
  // start costs, however loaded the machine is.
  state.counters["cpuMs"] = processor / static_cast<double>(state.iterations());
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
