#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/driver/DriverWorld.h"
#include "engine/services/KeyValueStore.h"
#include "platform/headless/HeadlessServices.h"

namespace tritile {

// What every level of a sweep starts from: the session's save, clock,
// device, ad switch and seed as the sweep found them. Each level is played
// on services and in a world of its own made from that alone, with the
// random source seeded from the seed and the level's number, so a level's
// answer depends on nothing but this state, its number and the boosters:
// not on the levels played before it, nor on where it is played (in the
// session's process or a forked one).
class SweepStart {
 public:
  struct Played {
    nlohmann::ordered_json answer;
    // What the level's world wrote to its log, the oldest lines first.
    std::vector<std::string> log;
  };

  SweepStart(const engine::KeyValueStore& save, const platform::HeadlessServices& session, std::uint64_t seed,
             bool debug, WorldWatcher watcher);

  // `revives`: a lost level is revived with coins while the balance allows.
  Played Play(int level, bool boosters, bool revives) const;

  // Services holding that start, their random source seeded for `level`.
  std::unique_ptr<platform::HeadlessServices> MakeServices(int level) const;
  std::uint64_t seed() const { return seed_; }
  bool debug() const { return debug_; }
  const WorldWatcher& watcher() const { return watcher_; }

  // The seed of a level's random source: the level-th output of a
  // SplitMix64 sequence started at the sweep's seed, so neighbouring levels
  // and seeds draw unrelated numbers.
  static std::uint64_t LevelSeed(std::uint64_t seed, int level);

 private:
  std::vector<engine::StoredEntry> save_;
  double utcSeconds_;
  int localOffsetMinutes_;
  std::string systemLanguage_;
  std::string deviceModel_;
  std::string operatingSystem_;
  bool internetReachable_;
  bool adsFill_;
  std::uint64_t seed_;
  bool debug_;
  WorldWatcher watcher_;
};

}  // namespace tritile
