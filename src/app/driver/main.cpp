// tritile-drive: the game without a window, driven by one command per line
// on standard input and answering one JSON line each on standard output.
#include <cstdio>
#include <iostream>
#include <string>

#include "app/driver/DriverSession.h"

namespace {

constexpr const char* kUsage =
    "Usage: tritile-drive [--data-dir DIR] [--seed N] [--debug] [--help]\n"
    "Reads one command per line on stdin and answers one JSON line each.\n"
    "Without --data-dir the progress lives in memory only. Exits 1 when the\n"
    "last progress could not be saved.\n"
    "Commands: see docs/driver.md.\n";

}  // namespace

int main(int argc, char** argv) {
  tritile::DriverSession::Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--debug") {
      options.debug = true;
      continue;
    }
    if ((arg == "--data-dir" || arg == "--seed") && i + 1 < argc) {
      std::string value = argv[++i];
      if (arg == "--data-dir") {
        // An empty name would put the save into whatever folder we run in.
        if (value.empty()) {
          std::fprintf(stderr, "tritile-drive: --data-dir needs a folder name\n");
          return 2;
        }
        options.dataDir = value;
      } else {
        try {
          options.seed = std::stoull(value);
        } catch (const std::exception&) {
          std::fprintf(stderr, "tritile-drive: bad seed: %s\n", value.c_str());
          return 2;
        }
      }
      continue;
    }
    std::fprintf(stderr, "tritile-drive: unknown option %s\n%s", arg.c_str(), kUsage);
    return 2;
  }

  tritile::DriverSession session(options);
  if (session.startupMessage()) std::fprintf(stderr, "%s\n", session.startupMessage()->c_str());
  std::ios::sync_with_stdio(false);
  std::string line;
  while (!session.finished() && std::getline(std::cin, line)) {
    std::cout << session.Execute(line) << '\n' << std::flush;
  }
  return session.SaveLastProgress() ? 0 : 1;
}
