#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/driver/DriverWorld.h"
#include "app/driver/FrameClock.h"
#include "engine/World.h"
#include "platform/headless/HeadlessServices.h"

namespace engine {
class KeyValueStore;
}

namespace tritile {

class CommandLine;

// One headless run of the game driven by text commands: one command in, one
// compact JSON answer out (see docs/driver.md). Time only moves when a
// command says so, in frames of 1/60 s, and the fake UTC clock moves with it.
class DriverSession {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  // The most processes a sweep's `jobs` may play levels in at once.
  static constexpr int kMostJobs = 64;

  struct Options {
    // Keep the progress in the save file of this folder; none: in memory.
    std::optional<std::filesystem::path> dataDir;
    std::uint64_t seed = 1;
    // Shows the level scene's debug panel.
    bool debug = false;
  };

  // `watcher` sees the session's world and every world a sweep plays a
  // level in.
  explicit DriverSession(const Options& options, WorldWatcher watcher = {});
  ~DriverSession();

  // Ends the game and commits what is still waiting; false (and a line on
  // stderr) when that progress is lost. No command may run after it.
  bool SaveLastProgress();
  // Runs one command line and returns its answer (no line break).
  std::string Execute(std::string_view line);
  bool finished() const { return finished_; }
  // A message from opening the save file (moved aside, ...), if any.
  const std::optional<std::string>& startupMessage() const { return startupMessage_; }
  engine::World& world() { return *world_; }
  platform::HeadlessServices& headless() { return *headless_; }

 private:
  using Answer = nlohmann::ordered_json;
  using Handler = std::function<Answer(CommandLine&)>;

  Answer Dispatch(CommandLine& words);
  Answer Seed(CommandLine& words);
  Answer ClockCommand(CommandLine& words);
  Answer Store(CommandLine& words);
  Answer Scene(CommandLine& words);
  Answer Advance(CommandLine& words);
  Answer Frames(CommandLine& words);
  Answer Tap(CommandLine& words);
  Answer Press(CommandLine& words);
  Answer Drag(CommandLine& words);
  Answer Get(CommandLine& words);
  Answer Find(CommandLine& words);
  Answer Dump(CommandLine& words);
  Answer Log(CommandLine& words);
  Answer Quit(CommandLine& words);
  Answer Bot(CommandLine& words);
  Answer Focus(CommandLine& words);
  // Clears the sound and analytics records before a bot level.
  void ForgetPlayRecords();
  // The answers of levels from..to, each played from the session as it
  // stands now (see SweepStart); with `jobs`, in processes of their own
  // forked from this one, at most that many at once.
  std::vector<Answer> PlaySweep(int from, int to, bool boosters, int jobs);
  static Answer SweepAnswer(int from, int to, bool boosters, const std::vector<Answer>& levels);

  void Step(int frames);
  engine::GameObject& Resolve(const std::string& path) const;
  engine::KeyValueStore& store() const;
  // What the next answer carries as "warning": the save file's trouble at
  // the start, and saving that has stopped working (told once until it works
  // again, also on stderr).
  std::optional<std::string> TakeWarning();

  Options options_;
  WorldWatcher watcher_;
  std::unique_ptr<platform::HeadlessServices> headless_;
  // The bot command's "revive": lost levels are revived with coins.
  bool acceptRevives_ = false;
  std::unique_ptr<engine::KeyValueStore> persistentStore_;
  std::unique_ptr<engine::World> world_;
  std::map<std::string, Handler, std::less<>> handlers_;
  std::optional<std::string> startupMessage_;
  std::optional<std::string> untoldStartupMessage_;
  bool saveFailureTold_ = false;
  bool finished_ = false;
  FrameClock clock_;
  // The random source's last seed, which a sweep's levels are seeded from.
  std::uint64_t seed_;
};

}  // namespace tritile
