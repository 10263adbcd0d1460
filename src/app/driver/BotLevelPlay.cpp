#include "app/driver/BotLevelPlay.h"

#include <cmath>

#include "app/bot/LevelBot.h"
#include "app/driver/DriverSession.h"
#include "foundation/BoosterType.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"

namespace tritile {

nlohmann::ordered_json PlayBotLevel(engine::World& world, const std::function<void()>& advanceClock, int level,
                                    bool boosters, bool revives) {
  SaveStore s(*world.services().store);
  s.SetInt(keys::CurrentLevel, level);
  if (s.GetInt(keys::HighestLevel) < level) s.SetInt(keys::HighestLevel, level);
  s.SetInt(keys::CurrentLevelLostTimes, 0);
  if (boosters) {
    if (s.GetInt(keys::ShowedTutorial) < 4) s.SetInt(keys::ShowedTutorial, 4);
    for (const BoosterType type : {BoosterType::undo, BoosterType::hint, BoosterType::shuffle}) {
      s.SetInt(keys::BoosterCount(type), 3);
    }
  }
  world.LoadScene("GameScene");
  advanceClock();
  world.Step(DriverSession::kFrameSeconds);
  // The balance just before the level's outcome was decided: what follows
  // is what its end paid.
  int coinsBeforeDecided = s.GetInt(keys::Coins);
  bool decided = false;
  const auto frame = [&] {
    if (!decided) coinsBeforeDecided = s.GetInt(keys::Coins);
    advanceClock();
  };
  LevelBot::Result r = LevelBot::Play(world, DriverSession::kFrameSeconds, frame, 15 * 60, boosters, revives,
                                      [&] { decided = true; });
  nlohmann::ordered_json answer{{"level", level},
                                {"result", r.outcome},
                                {"taps", r.taps},
                                {"seconds", std::round(r.seconds * 100) / 100},
                                {"tilesLeft", r.tilesLeft},
                                {"revives", r.revives},
                                {"coins", s.GetInt(keys::Coins) - coinsBeforeDecided}};
  if (boosters) {
    answer["boosters"] = nlohmann::ordered_json{{"undo", r.undoUses}, {"hint", r.hintUses}, {"shuffle", r.shuffleUses}};
  }
  if (!r.error.empty()) answer["error"] = r.error;
  return answer;
}

}  // namespace tritile
