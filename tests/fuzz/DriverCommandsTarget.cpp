// The driver's command reader and its commands: any line must be answered
// with one JSON object (an error for what cannot be done), never a crash.
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FuzzTarget.h"
#include "app/driver/CommandLine.h"
#include "app/driver/DriverSession.h"

namespace tritile::fuzz {
namespace {

// Frames a fuzzed command may ask for: enough to load scenes and play a
// little, not enough to spend the run on one input.
constexpr double kLongestAdvance = 3.0;

// Words of the line, as the reader gives them; a broken literal ends it.
void ReadAllWords(std::string_view line) {
  CommandLine words(line);
  try {
    while (words.Next()) {
    }
  } catch (const std::invalid_argument&) {
  }
  CommandLine rest(line);
  try {
    (void)rest.Next();
    (void)rest.Remainder();
  } catch (const std::invalid_argument&) {
  }
}

// Lines that would only make the run slow (long advances, the bot) are
// left to the session tests; everything else goes to the session.
bool QuickEnough(std::string_view line) {
  CommandLine words(line);
  try {
    const auto command = words.Next();
    if (!command) return true;
    if (*command == "bot") return false;
    if (*command != "advance" && *command != "frames") return true;
    const auto amount = words.Next();
    if (!amount) return true;
    const double value = std::stod(*amount);
    return *command == "advance" ? value <= kLongestAdvance : value <= kLongestAdvance * 60;
  } catch (const std::exception&) {
    return true;
  }
}

DriverSession& Session(bool fresh) {
  static std::unique_ptr<DriverSession> session;
  static int inputs = 0;
  // A new game now and then, so one input's state does not hide the others'.
  if (fresh || !session || session->finished() || ++inputs % 200 == 0) {
    session.reset();
    session = std::make_unique<DriverSession>(DriverSession::Options{});
  }
  return *session;
}

void RunCommands(std::string_view input) {
  DriverSession& session = Session(false);
  std::size_t start = 0;
  while (start <= input.size() && !session.finished()) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    const std::string_view line = input.substr(start, end - start);
    start = end + 1;
    ReadAllWords(line);
    if (!QuickEnough(line)) continue;
    const std::string answer = session.Execute(line);
    const nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
    if (!parsed.is_object()) Fail("an answer that is no JSON object: " + answer.substr(0, 200));
  }
}

}  // namespace

FuzzTarget DriverCommandsTarget() {
  return {"driver",
          RunCommands,
          {"scene load HomeScene\nstore get Coins\nadvance 1\n",
           "clock utc 253402300799\nclock tz -1\nscene load HomeScene\nscene load GameScene\n"
           "frames 90\nfind Tile\ntap Canvas/Board/Layer1/Tile#0\nlog\n",
           "store set \"odd \\\"key\\\"\" str \"a\\nb\"\nstore dump\nstore delete-all\n",
           "seed 7\nscene load GameScene\nadvance 2\ndump Canvas/Boosters\n"
           "press Canvas/Boosters/UndoButton\nget Canvas/Boosters SpecialButtons.undoState\n",
           "clock utc 0\nclock tz 840\nscene load HomeScene\nscene name\nquit\n",
           "store set treasureBoxTimestamp int 2147483647\nscene load GameScene\nfocus off\nclock utc 0\n"
           "focus on\npress Canvas/TreasureBox/ReadyButton\n"},
          {"\n",           " ",           "\"",        "\\u0000",
           "\\",           "scene load ", "HomeScene", "GameScene",
           "store set ",   "store get ",  " int ",     " str ",
           "clock utc ",   "clock tz ",   "advance ",  "frames ",
           "tap ",         "press ",      "get ",      "find ",
           "dump ",        "log",         "quit",      "seed ",
           "Canvas/",      "#0",          "#99",       "GameObject.name",
           "253402300799", "-1",          "1599",      "CurrentLevel",
           "Coins",        "focus on",    "focus off"}};
}

}  // namespace tritile::fuzz
