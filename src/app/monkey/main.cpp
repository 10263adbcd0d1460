// tritile-monkey: a seeded random player on the headless game, checking the
// game's invariants after every frame.
//
//   tritile-monkey [--seed N] [--actions N] [--seconds S]
//
// Plays until N actions are done or S seconds of real time have passed
// (whichever comes first; default 2000 actions), then prints its figures as
// one JSON line. Exits 1 when an invariant broke, listing each on stderr.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "app/monkey/MonkeyPlayer.h"

int main(int argc, char** argv) {
  std::uint64_t seed = 1;
  std::uint64_t actions = 0;
  double seconds = 0;
  for (int i = 1; i < argc; i += 2) {
    const std::string option = argv[i];
    if (i + 1 >= argc || (option != "--seed" && option != "--actions" && option != "--seconds")) {
      std::fprintf(stderr, "Usage: tritile-monkey [--seed N] [--actions N] [--seconds S]\n");
      return 2;
    }
    if (option == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
    if (option == "--actions") actions = std::strtoull(argv[i + 1], nullptr, 10);
    if (option == "--seconds") seconds = std::atof(argv[i + 1]);
  }
  if (actions == 0) actions = seconds > 0 ? UINT64_MAX : 2000;

  tritile::MonkeyPlayer monkey(seed);
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  while (monkey.figures().actions < actions && (seconds <= 0 || elapsed() < seconds)) monkey.Act();

  const auto& failures = monkey.invariants().failures();
  for (const std::string& failure : failures)
    std::fprintf(stderr, "tritile-monkey: %s\n", failure.c_str());
  const nlohmann::ordered_json figures = {
      {"seed", seed},
      {"actions", monkey.figures().actions},
      {"frames", monkey.figures().frames},
      {"gameHours", monkey.gameSeconds() / 3600.0},
      {"realSeconds", elapsed()},
      {"sceneLoads", monkey.figures().sceneLoads},
      {"levelsStarted", monkey.invariants().levelsStarted()},
      {"tilesCrushed", monkey.invariants().tilesCrushed()},
      {"levelsWon", monkey.invariants().levelsWon()},
      {"levelsLost", monkey.invariants().levelsLost()},
      {"invariantFailures", failures.size()},
  };
  std::printf("%s\n", figures.dump().c_str());
  return failures.empty() ? 0 : 1;
}
