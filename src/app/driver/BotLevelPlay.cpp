/*
 * Sets up a level for the bot, lets LevelBot play it and turns the result into a JSON answer.
 * EnterBotLevel writes the save before it loads the scene, and PlayEnteredBotLevel then runs the
 * bot with a per-frame callback that samples the coin balance and the piggy bank before moving the
 * clock. The sampling has to happen during play, since the level scene's objects are gone once a
 * win has led home.
 */
#include "app/driver/BotLevelPlay.h"

#include <cmath>

#include "app/bot/LevelBot.h"
#include "app/driver/DriverSession.h"
#include "foundation/BoosterType.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "piggybank/SlotsForCoinsFly.h"

namespace tritile {

namespace {

// What the piggy bank took in while the bot played: coins that arrived and
// what they put in. Read every frame, as the level scene goes with its
// counts when the level ends.
class BankWatch {
 public:
  // An empty handle means no bank was found yet or its scene has gone. The last counts seen are
  // then added to the totals and zeroed, so later calls without a bank add nothing. With 3
  // deposits seen before the scene goes and 2 in the next bank, the answer is 5.
  void Look(engine::World& world) {
    if (!bank_) {
      deposits_ += seen_.first;
      coins_ += seen_.second;
      seen_ = {0, 0};
      const engine::GameObject* holder = world.Find("Canvas/PiggyBank");
      if (auto* found = holder ? holder->GetComponent<SlotsForCoinsFly>() : nullptr) bank_ = *found;
    }
    if (bank_) seen_ = {bank_->depositCount(), bank_->depositedCoins()};
  }
  nlohmann::ordered_json Answer() const {
    return {{"deposits", deposits_ + seen_.first}, {"coins", coins_ + seen_.second}};
  }

 private:
  engine::Handle<SlotsForCoinsFly> bank_;
  std::pair<int, int> seen_{0, 0};
  int deposits_ = 0;
  int coins_ = 0;
};

}  // namespace

void GiveBotBoosters(engine::World& world) {
  SaveStore s(*world.services().store);
  // Only ever raised, so a save that is further along keeps its value.
  if (s.GetInt(keys::ShowedTutorial) < 4) s.SetInt(keys::ShowedTutorial, 4);
  for (const BoosterType type : {BoosterType::undo, BoosterType::hint, BoosterType::shuffle}) {
    s.SetInt(keys::BoosterCount(type), 3);
  }
}

void EnterBotLevel(engine::World& world, const std::function<void()>& advanceClock, int level, bool boosters) {
  SaveStore s(*world.services().store);
  s.SetInt(keys::CurrentLevel, level);
  // Replaying a lower level must not pull the highest level back.
  if (s.GetInt(keys::HighestLevel) < level) s.SetInt(keys::HighestLevel, level);
  s.SetInt(keys::CurrentLevelLostTimes, 0);
  if (boosters) GiveBotBoosters(world);
  world.LoadScene("GameScene");
  advanceClock();
  world.Step(DriverSession::kFrameSeconds);
}

nlohmann::ordered_json PlayBotLevel(engine::World& world, const std::function<void()>& advanceClock, int level,
                                    bool boosters, bool revives) {
  EnterBotLevel(world, advanceClock, level, boosters);
  return PlayEnteredBotLevel(world, advanceClock, level, boosters, revives);
}

nlohmann::ordered_json PlayEnteredBotLevel(engine::World& world, const std::function<void()>& advanceClock,
                                           int level, bool boosters, bool revives) {
  SaveStore s(*world.services().store);
  // The balance just before the level's outcome was decided: what follows
  // is what its end paid.
  int coinsBeforeDecided = s.GetInt(keys::Coins);
  bool decided = false;
  BankWatch bank;
  const auto frame = [&] {
    // Runs before each step, so the last value kept is from before the step that decided the
    // level. A balance of 250 then and 290 at the end gives 40 coins in the answer.
    if (!decided) coinsBeforeDecided = s.GetInt(keys::Coins);
    bank.Look(world);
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
                                {"coins", s.GetInt(keys::Coins) - coinsBeforeDecided},
                                {"piggyBank", bank.Answer()}};
  if (boosters) {
    answer["boosters"] = nlohmann::ordered_json{{"undo", r.undoUses}, {"hint", r.hintUses}, {"shuffle", r.shuffleUses}};
  }
  if (!r.error.empty()) answer["error"] = r.error;
  return answer;
}

}  // namespace tritile
