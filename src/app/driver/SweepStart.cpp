/*
 * Copies the session's save and settings once, then builds fresh services from that copy on
 * request, so no level writes into the start that the next one uses. Play puts a world on such
 * services, lets the bot play one level and returns its answer with the log.
 */
#include "app/driver/SweepStart.h"

#include <memory>
#include <utility>
#include <variant>

#include "app/driver/BotLevelPlay.h"
#include "app/driver/FrameClock.h"

namespace tritile {

SweepStart::SweepStart(const engine::KeyValueStore& save, const platform::HeadlessServices& session,
                       std::uint64_t seed, bool debug, WorldWatcher watcher)
    : save_(save.Entries()),
      utcSeconds_(session.clock.UtcTime()),
      localOffsetMinutes_(session.clock.LocalOffsetMinutes()),
      systemLanguage_(session.device.SystemLanguage()),
      deviceModel_(session.device.DeviceModel()),
      operatingSystem_(session.device.OperatingSystem()),
      internetReachable_(session.device.IsInternetReachable()),
      adsFill_(session.ads.settings().fills),
      seed_(seed),
      debug_(debug),
      watcher_(std::move(watcher)) {}

std::uint64_t SweepStart::LevelSeed(std::uint64_t seed, int level) {
  // Multiplying by the level jumps straight to its place in the sequence without computing the
  // earlier ones. The unsigned arithmetic is meant to wrap around.
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(level);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::unique_ptr<platform::HeadlessServices> SweepStart::MakeServices(int level) const {
  // Fresh services hold nothing of an earlier level: no ad loaded or pacing
  // an interstitial, no sound or analytics record, an empty log.
  auto services = std::make_unique<platform::HeadlessServices>(LevelSeed(seed_, level));
  for (const engine::StoredEntry& entry : save_) {
    // Each entry keeps its kind, number or text. An entry of a third kind would make std::get
    // throw.
    if (const auto* number = std::get_if<std::int64_t>(&entry.value)) {
      services->store.SetInt(entry.key, *number);
    } else {
      services->store.SetString(entry.key, std::get<std::string>(entry.value));
    }
  }
  services->clock.SetUtcTime(utcSeconds_);
  services->clock.SetLocalOffsetMinutes(localOffsetMinutes_);
  services->device.SetSystemLanguage(systemLanguage_);
  services->device.SetDeviceModel(deviceModel_);
  services->device.SetOperatingSystem(operatingSystem_);
  services->device.SetInternetReachable(internetReachable_);
  services->ads.SetFills(adsFill_);
  return services;
}

SweepStart::Played SweepStart::Play(int level, bool boosters, bool revives) const {
  std::unique_ptr<platform::HeadlessServices> services = MakeServices(level);
  FrameClock clock(services->clock);
  auto world = DriverWorld::Build(services->services(), debug_, watcher_);
  // The log stays empty here because it is complete only once the world is gone.
  Played played{PlayBotLevel(*world, [&clock] { clock.AdvanceOneFrame(); }, level, boosters, revives), {}};
  // The world's components may still write on their way out.
  world.reset();
  // The whole log belongs to this level, as the services were made for it; it has to be copied
  // before they end with this function.
  played.log = services->log.lines();
  return played;
}

}  // namespace tritile
