/*
 * Plays levels one after another in one world on one set of services, so the save carries coins
 * and unlocks from each level into the next. Play follows a won level with a home visit, and
 * VisitAnswer compares the save from before and after to fill the level's "home" object. Summary
 * later reads those objects back by key, so the keys written and read here must change together.
 * The order within a level matters: unlock snapshot, level, coin reading, visit, then the start
 * button.
 */
#include "app/driver/HomeSweep.h"

#include <cmath>
#include <memory>
#include <optional>

#include "app/bot/HomeVisitBot.h"
#include "app/driver/BotLevelPlay.h"
#include "app/driver/DriverSession.h"
#include "app/driver/DriverWorld.h"
#include "app/driver/FrameClock.h"
#include "app/driver/UnlockSnapshot.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "home/BgDB.h"

namespace tritile {

namespace {

using Json = nlohmann::ordered_json;

const char* MilestoneTypeName(MilestoneType type) {
  switch (type) {
    case MilestoneType::theme: return "theme";
    case MilestoneType::bg: return "bg";
    case MilestoneType::gold: return "gold";
  }
  return "unknown";
}

struct CompletedMilestone {
  int id = 0;
  MilestoneReward reward;
};

// The milestone whose last level `level` is, by the unlock database.
std::optional<CompletedMilestone> MilestoneEndingAt(const engine::World& world, int level) {
  const BgDB* db = BgDB::instance(world);
  if (!db) return std::nullopt;
  // Entry 0 is skipped, and the shorter list ends the search, so an index that matches has a
  // reward too. With levels {0, 10, 25}, level 25 gives id 2 and level 24 gives nothing.
  for (std::size_t k = 1; k < db->milestoneLevel.size() && k < db->milestoneRewards.size(); ++k) {
    if (db->milestoneLevel[k] == level) return CompletedMilestone{static_cast<int>(k), db->milestoneRewards[k]};
  }
  return std::nullopt;
}

// What the home visit after won level `level` looked like and unlocked.
// `levelStart` was taken before the level began (a background milestone's
// popup writes its status in the visit's first frame), `coinsAtHome` as the
// home scene started.
Json VisitAnswer(const engine::World& world, int level, const HomeVisitBot::Result& visit,
                 const UnlockSnapshot& levelStart, std::int32_t coinsAtHome) {
  // Taken before the start button is pressed or boosters are given for the next level, so nothing
  // of that level is counted as this visit's.
  const UnlockSnapshot after = UnlockSnapshot::Take(*world.Get<SaveStore>());
  // The net change during the visit: 500 coins at its start and 600 now give 100, and spending
  // more than was paid gives a negative number.
  const std::int32_t coins = after.coins() - coinsAtHome;
  Json answer{{"result", visit.outcome},
              {"state", visit.state},
              {"seconds", std::round(visit.seconds * 100) / 100},
              {"presses", visit.presses},
              {"coins", coins},
              {"unlocked", Json{{"themes", levelStart.ThemesUnlockedBy(after)},
                                {"backgrounds", levelStart.BackgroundsUnlockedBy(after)}}}};
  if (const auto milestone = MilestoneEndingAt(world, level)) {
    // For a gold milestone this field is an amount of coins rather than an id: with 50 here, a
    // visit that raised the balance by 40 counts as not unlocked.
    const int reward = milestone->reward.unlockingID;
    bool unlocked = false;
    switch (milestone->reward.type) {
      case MilestoneType::theme: unlocked = after.ThemeUnlocked(reward); break;
      case MilestoneType::bg: unlocked = after.BackgroundUnlocked(reward); break;
      // Coins leave no status behind: the visit must have paid them.
      case MilestoneType::gold: unlocked = coins >= reward; break;
    }
    answer["milestone"] = Json{{"id", milestone->id},
                               {"type", MilestoneTypeName(milestone->reward.type)},
                               {"reward", reward},
                               {"unlocked", unlocked}};
  }
  if (!visit.error.empty()) answer["error"] = visit.error;
  return answer;
}

}  // namespace

HomeSweep::Played HomeSweep::Play(const SweepStart& start, int from, int to, bool boosters, bool revives) {
  // Declared first because the clock and the world both work on these services, which therefore
  // have to be destroyed last.
  std::unique_ptr<platform::HeadlessServices> services = start.MakeServices(from);
  FrameClock clock(services->clock);
  auto world = DriverWorld::Build(services->services(), start.debug(), start.watcher());
  const auto advance = [&clock] { clock.AdvanceOneFrame(); };
  const SaveStore save(services->store);
  Played played;
  // Whether the start button has already loaded the next level's scene.
  bool entered = false;
  for (int level = from; level <= to; ++level) {
    if (!entered) {
      // Seeding before the level is entered keeps its random numbers independent of how many the
      // earlier levels drew.
      services->random.Seed(SweepStart::LevelSeed(start.seed(), level));
      EnterBotLevel(*world, advance, level, boosters);
    }
    // Cleared at once, so that a lost level, a visit that does not end as "done" or a failed start
    // makes the next round enter its level directly.
    entered = false;
    const UnlockSnapshot levelStart = UnlockSnapshot::Take(save);
    Json answer = PlayEnteredBotLevel(*world, advance, level, boosters, revives);
    if (answer["result"] == "win") {
      // Read after the win and before the visit's first step, so coins already in the save by then
      // are not credited to the visit.
      const std::int32_t coinsAtHome = save.GetInt(keys::Coins);
      const HomeVisitBot::Result visit =
          HomeVisitBot::Play(*world, DriverSession::kFrameSeconds, advance);
      Json home = VisitAnswer(*world, level, visit, levelStart, coinsAtHome);
      // The last level gets no start press, as that would begin level to + 1, outside the sweep.
      if (visit.outcome == "done" && level < to) {
        // Here the press itself loads the next level, so its seed and boosters have to be in place
        // beforehand. The next round skips both because it finds the level entered.
        services->random.Seed(SweepStart::LevelSeed(start.seed(), level + 1));
        if (boosters) GiveBotBoosters(*world);
        if (!HomeVisitBot::StartNextLevel(*world, DriverSession::kFrameSeconds, advance)) {
          // Replaces the visit's "done", so Summary counts an error and lists a problem, while the
          // coins and unlocks of the visit still count.
          home["result"] = "error";
          home["error"] = "the start button did not lead to the level scene";
        } else if (const int began = save.GetInt(keys::CurrentLevel); began != level + 1) {
          // Playing on would file the answer under the wrong number. With `entered` still false,
          // the next round enters level + 1 directly.
          home["result"] = "error";
          home["error"] = "the start button began level " + std::to_string(began) + ", not " +
                          std::to_string(level + 1);
        } else {
          entered = true;
        }
      }
      answer["home"] = std::move(home);
    }
    played.levels.push_back(std::move(answer));
    // Kept, the records would grow with every level of the sweep.
    for (std::string& line : services->log.TakeNewLines()) played.log.push_back(std::move(line));
    services->ClearPlayRecords();
  }
  // The world's components may still write on their way out.
  world.reset();
  // Adds what was written after the last level's lines were taken, which keeps the log in order.
  for (std::string& line : services->log.TakeNewLines()) played.log.push_back(std::move(line));
  return played;
}

Json HomeSweep::Summary(const std::vector<Json>& levels) {
  int visits = 0, done = 0, stuck = 0, errors = 0, presses = 0;
  long coins = 0;
  int completed = 0, unlockedMilestones = 0;
  Json themes = Json::array(), backgrounds = Json::array(), missed = Json::array(), problems = Json::array();
  for (const Json& level : levels) {
    const auto home = level.find("home");
    // A level that was not won has no visit and adds to none of the totals.
    if (home == level.end()) continue;
    ++visits;
    // A result other than these three would still count as a visit and be listed among the
    // problems.
    const std::string result = (*home)["result"];
    if (result == "done") ++done;
    if (result == "stuck") ++stuck;
    if (result == "error") ++errors;
    presses += (*home)["presses"].get<int>();
    coins += (*home)["coins"].get<int>();
    for (const Json& id : (*home)["unlocked"]["themes"]) themes.push_back(id);
    for (const Json& id : (*home)["unlocked"]["backgrounds"]) backgrounds.push_back(id);
    if (const auto milestone = home->find("milestone"); milestone != home->end()) {
      // Counts each milestone reached, paid out or not, so it equals the unlocked ones plus the
      // entries in `missed`. A visit can end as "done" and still appear there.
      ++completed;
      if ((*milestone)["unlocked"].get<bool>()) {
        ++unlockedMilestones;
      } else {
        missed.push_back(Json{{"level", level["level"]}, {"id", (*milestone)["id"]},
                              {"type", (*milestone)["type"]}, {"reward", (*milestone)["reward"]}});
      }
    }
    if (result != "done") {
      Json problem{{"level", level["level"]}, {"result", result}, {"state", (*home)["state"]},
                   {"seconds", (*home)["seconds"]}};
      if (home->contains("error")) problem["error"] = (*home)["error"];
      problems.push_back(std::move(problem));
    }
  }
  return Json{{"visits", visits},
              {"done", done},
              {"stuck", stuck},
              {"error", errors},
              {"presses", presses},
              {"coins", coins},
              {"unlocked", Json{{"themes", std::move(themes)}, {"backgrounds", std::move(backgrounds)}}},
              {"milestones", Json{{"completed", completed}, {"unlocked", unlockedMilestones},
                                  {"missed", std::move(missed)}}},
              {"problems", std::move(problems)}};
}

}  // namespace tritile
