// tritile-fuzz: runs one fuzz target on seeded random inputs for a while,
// or replays the kept inputs of its corpus. An input that crashes, hangs or
// breaks a rule is written into the crash folder before the program dies,
// so it can be kept as a regression case.
//
//   tritile-fuzz TARGET [--seconds S] [--seed N] [--corpus DIR] [--crashes DIR] [--replay]
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "Mutator.h"

namespace tritile::fuzz {
namespace {

// A hung input is one that takes longer than this.
constexpr unsigned kInputSeconds = 20;

// What the signal handler writes: set before each input, read only there.
const std::string* currentInput = nullptr;
// While this is empty the handler keeps nothing, which is how replay runs. It is a fixed array so
// that the handler can use it without allocating.
char crashPath[4096] = {};

// Uses open, write and close directly: the signal may have interrupted code that holds the heap's
// or stdio's lock, and taking that lock again here could hang instead of dying.
void KeepInputAndDie(int signal) {
  if (currentInput && crashPath[0]) {
    const int file = open(crashPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0) {
      const char* data = currentInput->data();
      std::size_t left = currentInput->size();
      // One write may take only part of the bytes, so it goes on from where the last one stopped;
      // an error or a count of zero ends the loop with what was kept so far.
      while (left > 0) {
        const ssize_t written = write(file, data, left);
        if (written <= 0) break;
        data += written;
        left -= static_cast<std::size_t>(written);
      }
      close(file);
      const char said[] = "tritile-fuzz: the input is kept as ";
      [[maybe_unused]] ssize_t ignored = write(STDERR_FILENO, said, sizeof said - 1);
      ignored = write(STDERR_FILENO, crashPath, std::strlen(crashPath));
      ignored = write(STDERR_FILENO, "\n", 1);
    }
  }
  ::signal(signal, SIG_DFL);
  // With the default action restored, the raised signal ends the process with that signal's own
  // status. A hang ends as SIGABRT instead; only SIGALRM was reset above, so that SIGABRT passes
  // through this handler once more first.
  raise(signal == SIGALRM ? SIGABRT : signal);
}

// SIGABRT brings in the broken rules reported by Fail(), and SIGALRM the inputs that outlast the
// alarm set in RunOne.
void CatchCrashes() {
  for (int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGALRM})
    ::signal(signal, KeepInputAndDie);
}

// A folder that cannot be read gives no inputs instead of an exception, and subfolders are not
// entered.
std::vector<std::string> CorpusFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> paths;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file()) paths.push_back(entry.path());
  }
  // Directory order is unspecified, and main picks inputs by index, so without sorting the same
  // seed could give other inputs.
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> inputs;
  for (const auto& path : paths) {
    std::ifstream in(path, std::ios::binary);
    inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return inputs;
}

// The handler gets only a pointer, so the string must stay alive and unchanged until the run
// returns.
void RunOne(const FuzzTarget& target, const std::string& input) {
  currentInput = &input;
  alarm(kInputSeconds);
  target.run(input);
  // Cancels the pending alarm, so the time spent between inputs never counts as a hang.
  alarm(0);
  currentInput = nullptr;
}

int Usage() {
  std::fputs(
      "Usage: tritile-fuzz TARGET [--seconds S] [--seed N] [--corpus DIR] [--crashes DIR] "
      "[--replay]\nTargets: driver layout levels themes strings unlocks save\n",
      stderr);
  return 2;
}

}  // namespace

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "tritile-fuzz: rule broken: %s\n", what.c_str());
  std::abort();
}

}  // namespace tritile::fuzz

int main(int argc, char** argv) {
  using namespace tritile::fuzz;
  if (argc < 2) return Usage();
  const std::vector<FuzzTarget> targets = {
      DriverCommandsTarget(), LevelLayoutTarget(), LevelTableTarget(), ThemesTarget(),
      StringsTarget(),        UnlocksTarget(),     SaveFileTarget()};
  const FuzzTarget* target = nullptr;
  for (const FuzzTarget& t : targets) {
    // Points into `targets`, which must therefore outlive the run and not be changed.
    if (t.name == argv[1]) target = &t;
  }
  if (!target) return Usage();

  double seconds = 3;
  std::uint64_t seed = 1;
  bool replay = false;
  std::filesystem::path corpus;
  std::filesystem::path crashes = ".";
  for (int i = 2; i < argc; ++i) {
    const std::string option = argv[i];
    // An option that lacks its value, such as a final `--seed`, matches no branch and ends in the
    // usage text.
    const bool hasValue = i + 1 < argc;
    if (option == "--seconds" && hasValue) {
      // Text that is no number gives 0, and then only the seeds and the corpus are run.
      seconds = std::atof(argv[++i]);
    } else if (option == "--seed" && hasValue) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (option == "--corpus" && hasValue) {
      corpus = argv[++i];
    } else if (option == "--crashes" && hasValue) {
      crashes = argv[++i];
    } else if (option == "--replay") {
      replay = true;
    } else {
      return Usage();
    }
  }

  std::vector<std::string> inputs = target->seeds;
  if (!corpus.empty()) {
    for (std::string& kept : CorpusFiles(corpus)) inputs.push_back(std::move(kept));
  }
  CatchCrashes();
  const auto start = std::chrono::steady_clock::now();
  std::uint64_t runs = 0;
  if (replay) {
    // A replayed input that fails is already kept; say which one it was.
    std::snprintf(crashPath, sizeof crashPath, "%s", "");
    for (const std::string& input : inputs) {
      RunOne(*target, input);
      ++runs;
    }
  } else {
    std::filesystem::create_directories(crashes);
    Mutator mutator(seed, target->dictionary);
    for (const std::string& input : inputs) {
      RunOne(*target, input);
      ++runs;
    }
    // Counting goes on from the inputs already run: the driver target has six seeds, so without a
    // corpus its first mutated input is number 6, kept as ./crash-driver-seed1-input6 by default.
    for (;; ++runs) {
      const double elapsed =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      // Checked only between inputs, so the last one may run past the limit.
      if (elapsed >= seconds) break;
      std::snprintf(crashPath, sizeof crashPath, "%s/crash-%s-seed%llu-input%llu", crashes.c_str(),
                    target->name.c_str(), static_cast<unsigned long long>(seed),
                    static_cast<unsigned long long>(runs));
      // Both picks and the mutation draw from one generator, so repeating a run takes the same
      // corpus as well as the same seed. The list must not be empty, as Below(0) still gives index
      // 0.
      const std::string input = mutator.Mutate(inputs[mutator.Below(inputs.size())],
                                               inputs[mutator.Below(inputs.size())]);
      RunOne(*target, input);
    }
  }
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("fuzz %s: %llu inputs in %.1f s (seed %llu%s), no crash\n", target->name.c_str(),
              static_cast<unsigned long long>(runs), elapsed, static_cast<unsigned long long>(seed),
              replay ? ", replay" : "");
  return 0;
}
