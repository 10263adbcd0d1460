/*
 * Runs a headless game from lines of text. Execute wraps a line in a CommandLine, Dispatch picks
 * the handler named by the first word, and the handler reads the remaining words and returns a
 * JSON answer; an exception thrown on the way becomes an "error" answer instead. Taps, drags and
 * scene loads let the game react through Step, which advances the clock before the world. Sweeps
 * differ: their levels are played from a SweepStart taken from the session, and SweepAnswer adds
 * up the results.
 */
#include "app/driver/DriverSession.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "app/driver/AdCommand.h"
#include "app/driver/BotLevelPlay.h"
#include "app/driver/CommandLine.h"
#include "app/driver/ForkedJobs.h"
#include "app/driver/HomeSweep.h"
#include "app/driver/SweepStart.h"
#include "engine/ApplicationFocus.h"
#include "engine/DecimalText.h"
#include "engine/ObjectDump.h"
#include "engine/input/PointerInput.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "platform/sqlite/SqliteStore.h"

namespace tritile {

namespace {

using Json = nlohmann::ordered_json;

Json Ok() { return Json{{"ok", true}}; }

// The whole text must be the number. For "12x" from_chars stops after two characters, so ptr is
// short of the end and the text is refused; empty text, a leading plus or blank, a minus for an
// unsigned type and a value too large for Number are refused as well.
template <class Number>
Number ParseNumber(const std::string& text, std::string_view what) {
  Number value{};
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) {
    throw std::invalid_argument("bad " + std::string(what) + ": " + text);
  }
  return value;
}

// Seconds are decimal digits with at most one point among them ("2",
// "0.25"), like every other number of the driver: no sign, exponent or
// hexadecimal.
double ParseSeconds(const std::string& text) {
  // The first and last point must be the same one, which refuses "1.2.3"; without a point both
  // searches give npos and agree. ".5" and "5." fail on their outer characters.
  const bool plain = !text.empty() && text.front() != '.' && text.back() != '.' &&
                     text.find_first_not_of("0123456789.") == std::string::npos &&
                     text.find('.') == text.rfind('.');
  if (plain) {
    if (const std::optional<double> seconds = engine::ParseDecimal(text)) return *seconds;
  }
  throw std::invalid_argument("bad seconds: " + text);
}

// Handlers call this after their last word and before they act, so a line with surplus text is
// refused without touching the game.
void ExpectEnd(CommandLine& words) {
  if (!words.AtEnd()) throw std::invalid_argument("unexpected text: " + words.Remainder());
}

// A value that is not an integer must hold a string, otherwise std::get throws.
Json ValueJson(const engine::StoredValue& value) {
  if (const auto* i = std::get_if<std::int64_t>(&value)) return *i;
  return std::get<std::string>(value);
}

}  // namespace

// Members are initialized in the order the header declares them, so headless_ must stay declared
// before clock_, which is built from its clock.
DriverSession::DriverSession(const Options& options, WorldWatcher watcher)
    : options_(options),
      watcher_(std::move(watcher)),
      headless_(std::make_unique<platform::HeadlessServices>(options.seed)),
      clock_(headless_->clock),
      seed_(options.seed) {
  engine::Services services = headless_->services();
  // Without a folder the services keep the store that headless_ put in them.
  if (options.dataDir) {
    auto opened = platform::SqliteStore::OpenInDirectory(*options.dataDir);
    persistentStore_ = std::move(opened.store);
    startupMessage_ = opened.message;
    // Kept twice: startupMessage_ stays readable for the session's life, while this copy is used
    // up by the first TakeWarning.
    untoldStartupMessage_ = opened.message;
    services.store = persistentStore_.get();
  }
  if (startupMessage_) headless_->log.WriteLine(*startupMessage_);
  // The world is built from this services value, so the store has to be swapped in before this
  // point.
  world_ = DriverWorld::Build(services, options.debug, watcher_);

  // The lambdas hold this, so the table belongs to this very object; the declared destructor and
  // the unique_ptr members keep a session from being copied or moved. The "ads" handler is a free
  // function and gets Step as a callback.
  handlers_ = {
      {"seed", [this](CommandLine& w) { return Seed(w); }},
      {"clock", [this](CommandLine& w) { return ClockCommand(w); }},
      {"store", [this](CommandLine& w) { return Store(w); }},
      {"scene", [this](CommandLine& w) { return Scene(w); }},
      {"advance", [this](CommandLine& w) { return Advance(w); }},
      {"frames", [this](CommandLine& w) { return Frames(w); }},
      {"tap", [this](CommandLine& w) { return Tap(w); }},
      {"press", [this](CommandLine& w) { return Press(w); }},
      {"drag", [this](CommandLine& w) { return Drag(w); }},
      {"get", [this](CommandLine& w) { return Get(w); }},
      {"find", [this](CommandLine& w) { return Find(w); }},
      {"dump", [this](CommandLine& w) { return Dump(w); }},
      {"log", [this](CommandLine& w) { return Log(w); }},
      {"quit", [this](CommandLine& w) { return Quit(w); }},
      {"bot", [this](CommandLine& w) { return Bot(w); }},
      {"ads", [this](CommandLine& w) { return AdCommand(w, *world_, *headless_, [this] { Step(1); }); }},
      {"focus", [this](CommandLine& w) { return Focus(w); }},
  };
}

DriverSession::~DriverSession() {
  SaveLastProgress();
}

// Without a persistent store there is nothing to commit and the result is true. That is also the
// state after a first call, so the destructor may run this again after an explicit save. Once it
// has run, world_ is null, and the command handlers would dereference it.
bool DriverSession::SaveLastProgress() {
  // The world's components may still write on their way out.
  world_.reset();
  if (!persistentStore_) return true;
  persistentStore_->Commit();
  // Asked after Commit, so that the last attempt counts, and held in a local because the store is
  // destroyed before the result is returned.
  const std::optional<std::string> failure = persistentStore_->CommitFailure();
  if (failure) {
    std::fprintf(stderr, "tritile-drive: the last progress could not be saved (%s)\n",
                 failure->c_str());
  }
  persistentStore_.reset();
  return !failure;
}

// Takes the startup message out, so it is told in one answer only, then adds a save failure that
// has not been told yet. Execute calls this for failed commands too.
std::optional<std::string> DriverSession::TakeWarning() {
  std::optional<std::string> warning = std::exchange(untoldStartupMessage_, std::nullopt);
  const std::optional<std::string>& failure = world_->saveFailure();
  if (failure && !saveFailureTold_) {
    std::string told = "progress could not be saved (" + *failure +
                       "); it is kept and saved again at the next frame";
    std::fprintf(stderr, "tritile-drive: %s\n", told.c_str());
    // When both are due in the same answer, they are joined into one text with a blank between
    // them.
    warning = warning ? *warning + " " + told : told;
  }
  // Follows the present state rather than latching: while saving keeps failing the flag stays set
  // and the answers stay quiet, and once a call finds no failure it is cleared, so a later failure
  // is told anew.
  saveFailureTold_ = failure.has_value();
  return warning;
}

// Goes through the world's services, so commands use the same store as the game, whether in memory
// or on disk.
engine::KeyValueStore& DriverSession::store() const { return *world_->services().store; }

std::string DriverSession::Execute(std::string_view line) {
  Json answer;
  try {
    CommandLine words(line);
    // A blank line gets its own answer here, before Dispatch would ask for a command word.
    if (words.AtEnd()) {
      answer = Json{{"error", "empty command"}};
    } else {
      answer = Dispatch(words);
    }
  } catch (const std::exception& e) {
    answer = Json{{"error", e.what()}};
  }
  // Added after the try block, so a warning reaches the caller beside an error as well as beside a
  // result.
  if (auto warning = TakeWarning()) answer["warning"] = *warning;
  // Texts from saves or scenes may hold broken UTF-8: never let them stop
  // the answer.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Takes the first word off the line and hands the same CommandLine on, so a handler starts reading
// at its own first argument.
DriverSession::Answer DriverSession::Dispatch(CommandLine& words) {
  std::string command = words.Required("command");
  auto it = handlers_.find(command);
  if (it == handlers_.end()) throw std::invalid_argument("unknown command: " + command);
  return it->second(words);
}

// The seed is parsed and the end of the line checked before anything is reseeded. seed_ must
// change together with the random source, because sweeps pass it to SweepStart.
DriverSession::Answer DriverSession::Seed(CommandLine& words) {
  auto seed = ParseNumber<std::uint64_t>(words.Required("seed"), "seed");
  ExpectEnd(words);
  headless_->random.Seed(seed);
  seed_ = seed;
  return Ok();
}

// Both words are read before the kind is looked at, and the answer shows both settings as the
// headless clock then has them, whichever was changed.
DriverSession::Answer DriverSession::ClockCommand(CommandLine& words) {
  std::string what = words.Required("utc or tz");
  std::string value = words.Required("value");
  ExpectEnd(words);
  if (what == "utc") {
    // From 1970 to the end of year 9999: every calendar and duration the game
    // works out from such a time stays far inside 64 bits.
    constexpr std::int64_t kLatestUtc = 253402300799;
    const auto seconds = ParseNumber<std::int64_t>(value, "seconds");
    if (seconds < 0 || seconds > kLatestUtc) {
      throw std::invalid_argument("the clock takes 0 to " + std::to_string(kLatestUtc) + " seconds: " + value);
    }
    // Set through clock_, the object Step advances, and not on the headless clock directly. The
    // upper limit is far below 2^53, so the conversion to double is exact.
    clock_.Set(static_cast<double>(seconds));
  } else if (what == "tz") {
    int minutes = ParseNumber<int>(value, "minutes");
    // A day either way, ends included: 1440 and -1440 pass, 1441 is refused.
    if (minutes < -24 * 60 || minutes > 24 * 60) throw std::invalid_argument("bad offset: " + value);
    headless_->clock.SetLocalOffsetMinutes(minutes);
  } else {
    throw std::invalid_argument("clock takes utc or tz, not " + what);
  }
  return Json{{"utc", headless_->clock.UtcSeconds()},
              {"tz", headless_->clock.LocalOffsetMinutes()}};
}

// Each operation checks its own arguments before it reaches the store, so a refused line leaves
// the stored entries as they were.
DriverSession::Answer DriverSession::Store(CommandLine& words) {
  std::string op = words.Required("store operation");
  if (op == "set") {
    std::string key = words.Required("key");
    std::string kind = words.Required("kind");
    if (kind == "int") {
      // Parsed as 32 bits, so a larger number is refused as a bad integer instead of being cut
      // down.
      auto value = ParseNumber<std::int32_t>(words.Required("value"), "integer");
      ExpectEnd(words);
      store().SetInt(key, value);
    } else if (kind == "str") {
      // A text runs to the end of the line, blanks included, which is why no ExpectEnd follows.
      std::string text = words.Remainder();
      // Counts bytes after a string literal has been decoded: the literal "a\n" counts as two.
      if (text.size() > engine::KeyValueStore::kLongestText) {
        throw std::invalid_argument("a text of " + std::to_string(text.size()) +
                                    " bytes is too long for the save (at most " +
                                    std::to_string(engine::KeyValueStore::kLongestText) + ")");
      }
      store().SetString(key, text);
    } else {
      throw std::invalid_argument("kind must be int or str, not " + kind);
    }
    return Ok();
  }
  if (op == "get" || op == "has") {
    std::string key = words.Required("key");
    ExpectEnd(words);
    if (op == "has") return Json{{"has", store().HasKey(key)}};
    Json answer{{"key", key}};
    // Looks for an integer first and a string second; a key with neither is answered as "missing"
    // without a value, not as an error.
    if (auto i = store().FindInt(key)) {
      answer["kind"] = "int";
      answer["value"] = *i;
    } else if (auto s = store().FindString(key)) {
      answer["kind"] = "str";
      answer["value"] = *s;
    } else {
      answer["kind"] = "missing";
    }
    return answer;
  }
  // The operations left take no arguments. This check comes before the name is compared, so an
  // unknown operation with further words is reported as unexpected text.
  ExpectEnd(words);
  if (op == "delete-all") {
    store().DeleteAll();
    return Ok();
  }
  if (op == "dump") {
    // Starts as an object so that an empty store is answered as {} and not as null.
    Json entries = Json::object();
    for (auto& entry : store().Entries()) entries[entry.key] = ValueJson(entry.value);
    return Json{{"entries", std::move(entries)}};
  }
  throw std::invalid_argument("unknown store operation: " + op);
}

DriverSession::Answer DriverSession::Scene(CommandLine& words) {
  std::string op = words.Required("scene operation");
  if (op == "name") {
    ExpectEnd(words);
    return Json{{"scene", world_->activeSceneName()}};
  }
  if (op != "load") throw std::invalid_argument("unknown scene operation: " + op);
  std::string name = words.Required("scene name");
  ExpectEnd(words);
  if (!world_->LoadScene(name)) throw std::invalid_argument("unknown scene: " + name);
  Step(2);  // the load happens at the end of the first frame; the scene starts in the second
  return Json{{"scene", world_->activeSceneName()}};
}

// The clock moves first, so the world's frame already sees the new time. With 0 frames nothing
// happens.
void DriverSession::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock_.AdvanceOneFrame();
    world_->Step(kFrameSeconds);
  }
}

// Rounds to the nearest whole frame: "0.25" gives 15 frames, "0.01" is 0.6 of a frame and gives 1,
// and "0.008" is 0.48 and gives 0. The answer carries the count, so the caller sees what was
// really played.
DriverSession::Answer DriverSession::Advance(CommandLine& words) {
  double seconds = ParseSeconds(words.Required("seconds"));
  ExpectEnd(words);
  // Checked before the conversion: a day is 5184000 frames, well inside an int, while a longer
  // text of digits might not fit.
  if (seconds > 24 * 3600) throw std::invalid_argument("advance at most a day at a time");
  int frames = static_cast<int>(std::lround(seconds / kFrameSeconds));
  Step(frames);
  return Json{{"frames", frames}, {"time", world_->time()}};
}

DriverSession::Answer DriverSession::Frames(CommandLine& words) {
  int frames = ParseNumber<int>(words.Required("frame count"), "frame count");
  ExpectEnd(words);
  // The same limit as in Advance, a day of frames at 60 a second, or 5184000.
  if (frames < 0 || frames > 24 * 3600 * 60) throw std::invalid_argument("bad frame count");
  Step(frames);
  return Json{{"frames", frames}, {"time", world_->time()}};
}

// Turns a missing object into an exception, so handlers get a reference and need no null check of
// their own.
engine::GameObject& DriverSession::Resolve(const std::string& path) const {
  engine::GameObject* object = world_->Find(path);
  if (!object) throw std::invalid_argument("no object at " + path);
  return *object;
}

DriverSession::Answer DriverSession::Get(CommandLine& words) {
  std::string path = words.Required("path");
  std::string field = words.Required("COMPONENT.FIELD");
  ExpectEnd(words);
  // Splits at the first point, so later ones belong to the field name: "A.b.c" asks component "A"
  // for field "b.c".
  auto dot = field.find('.');
  if (dot == std::string::npos) throw std::invalid_argument("expected COMPONENT.FIELD: " + field);
  engine::GameObject& object = Resolve(path);
  Json fields = engine::ObjectDump::ComponentFields(object, field.substr(0, dot));
  // A null result stands for a missing component. The field is then looked up with contains, so a
  // field whose value is null is still answered and not taken for a missing one.
  if (fields.is_null()) throw std::invalid_argument("no component " + field.substr(0, dot) + " at " + path);
  std::string name = field.substr(dot + 1);
  if (!fields.contains(name)) throw std::invalid_argument("no field " + field + " at " + path);
  return Json{{"value", fields[name]}};
}

DriverSession::Answer DriverSession::Find(CommandLine& words) {
  std::string nameOrTag = words.Required("name or tag");
  ExpectEnd(words);
  // An array from the start, so a search without a match answers [] and is no error.
  Json paths = Json::array();
  for (engine::GameObject* o : world_->FindAll(nameOrTag)) paths.push_back(o->Path());
  return Json{{"paths", std::move(paths)}};
}

DriverSession::Answer DriverSession::Dump(CommandLine& words) {
  // The path is optional, hence Next and not Required: with one, that object is dumped, without
  // one, the roots of the world.
  auto path = words.Next();
  ExpectEnd(words);
  if (path) return engine::ObjectDump::Object(Resolve(*path));
  return Json{{"roots", engine::ObjectDump::Roots(*world_)}};
}

DriverSession::Answer DriverSession::Log(CommandLine& words) {
  ExpectEnd(words);
  // Read before the lines are taken, because the count covers the time since the last take.
  const std::size_t dropped = headless_->log.droppedSinceTaken();
  Json lines = Json::array();
  for (auto& line : headless_->log.TakeNewLines()) lines.push_back(std::move(line));
  Json answer{{"lines", std::move(lines)}};
  if (dropped > 0) answer["dropped"] = dropped;
  return answer;
}

// Sets only the flag behind finished(). The world stays up until SaveLastProgress or the
// destructor ends it.
DriverSession::Answer DriverSession::Quit(CommandLine& words) {
  ExpectEnd(words);
  finished_ = true;
  return Ok();
}

DriverSession::Answer DriverSession::Focus(CommandLine& words) {
  const std::string state = words.Required("on or off");
  ExpectEnd(words);
  if (state != "on" && state != "off") throw std::invalid_argument("focus takes on or off, not " + state);
  engine::ApplicationFocus& focus = engine::ApplicationFocus::Of(*world_);
  // Reported first and stepped afterwards, so the game has had a frame to react before the answer
  // is made.
  focus.Report(state == "on");
  Step(1);
  return Json{{"focus", focus.hasFocus()}};
}

// Presses the canvas point of the object and not the object itself, so something else at that
// point may take the press. "hit" and "outcome" tell what was reached; "ok" is true even for a
// miss.
DriverSession::Answer DriverSession::Tap(CommandLine& words) {
  std::string path = words.Required("path");
  ExpectEnd(words);
  engine::GameObject& object = Resolve(path);
  engine::Vec2 point = engine::PointerInput::CanvasPointOf(object);
  // Done here just for the answer; the press itself goes through the input system below.
  engine::PointerHit hit = engine::PointerInput::Raycast(*world_, point);
  // Read before the frame runs: the press may well change the scene.
  Json reached = hit.target ? Json(hit.target->Path()) : Json(nullptr);
  world_->System<engine::PointerInput>(engine::FramePhase::Input).Press(point);
  Step(1);  // the press is delivered at the start of this frame
  // Indexed by the number of hit.outcome, so the words must stay in the order of that enum, and a
  // new outcome needs a word here.
  static const char* const kOutcomes[] = {"missed", "unhandled", "swallowed", "delivered"};
  Json answer = Ok();
  answer["hit"] = std::move(reached);
  answer["outcome"] = kOutcomes[static_cast<int>(hit.outcome)];
  return answer;
}

DriverSession::Answer DriverSession::Drag(CommandLine& words) {
  std::string path = words.Required("path");
  // Whole canvas units, up positive, like a finger's travel.
  const auto dy = static_cast<float>(ParseNumber<int>(words.Required("distance"), "distance"));
  ExpectEnd(words);
  engine::GameObject& object = Resolve(path);
  const engine::Vec2 point = engine::PointerInput::CanvasPointOf(object);
  // Null when nothing at the point scrolls; the answer then has a null "scrolled" and no
  // "verticalPosition".
  engine::ScrollView* target = engine::PointerInput::ScrollTarget(*world_, point);
  // As a finger does it: pressed on the object, then moved up by dy.
  auto& input = world_->System<engine::PointerInput>(engine::FramePhase::Input);
  input.Press(point);
  input.Scroll(point, dy);
  Step(1);
  Json answer = Ok();
  answer["scrolled"] = target ? Json(target->gameObject().Path()) : Json(nullptr);
  if (target) answer["verticalPosition"] = target->verticalPosition();
  return answer;
}

// Clicks the button component directly, without the raycast Tap makes, so what else lies at that
// point is not looked at here. A button that refuses the click is an error, and no frame is
// stepped.
DriverSession::Answer DriverSession::Press(CommandLine& words) {
  std::string path = words.Required("path");
  ExpectEnd(words);
  engine::GameObject& object = Resolve(path);
  auto* button = object.GetComponent<engine::Button>();
  if (!button) throw std::invalid_argument("no button at " + path);
  if (!button->Click()) throw std::invalid_argument("the button at " + path + " is not interactable");
  Step(1);
  return Ok();
}

void DriverSession::ForgetPlayRecords() {
  // Nothing the driver answers reads what was played or reported; kept, it
  // would grow by every level a bot plays.
  headless_->ClearPlayRecords();
}

// Reads and checks the whole line first, then plays either one level in the session's own world or
// a sweep on worlds apart from it.
DriverSession::Answer DriverSession::Bot(CommandLine& words) {
  std::string mode = words.Required("level or sweep");
  auto level = [](const std::string& text) {
    int n = ParseNumber<int>(text, "level");
    if (n < 1 || n > 1599) throw std::invalid_argument("level must be 1 to 1599: " + text);
    return n;
  };
  int from = level(words.Required("level"));
  // A sweep replaces this with its last level, which may equal the first.
  int to = from;
  if (mode == "sweep") {
    to = level(words.Required("last level"));
    if (to < from) throw std::invalid_argument("the sweep's last level comes before its first");
  } else if (mode != "level") {
    throw std::invalid_argument("bot takes level or sweep, not " + mode);
  }
  bool boosters = false;
  // A member, so it must be cleared for each command, or one "revive" would carry over to later
  // bot commands.
  acceptRevives_ = false;
  bool listLevels = false;
  bool throughHome = false;
  int jobs = 0;  // none: the levels are played in turn in this process
  std::optional<std::uint64_t> seed;
  // Options may come in any order. Each condition also asks that its option is not set yet, so a
  // repeated one falls through to the error; "seed" has no such test, and its last value counts.
  while (auto option = words.Next()) {
    if (*option == "boosters" && !boosters) {
      boosters = true;
    } else if (*option == "revive" && !acceptRevives_) {
      acceptRevives_ = true;
    } else if (*option == "seed") {
      seed = ParseNumber<std::uint64_t>(words.Required("seed"), "seed");
    } else if (*option == "jobs" && mode == "sweep" && jobs == 0) {
      const std::string count = words.Required("job count");
      jobs = ParseNumber<int>(count, "job count");
      if (jobs < 1 || jobs > kMostJobs) {
        throw std::invalid_argument("jobs takes 1 to " + std::to_string(kMostJobs) + ": " + count);
      }
    } else if (*option == "levels" && mode == "sweep" && !listLevels) {
      listLevels = true;
    } else if (*option == "home" && mode == "sweep" && !throughHome) {
      throughHome = true;
    } else {
      throw std::invalid_argument("unexpected text: " + *option);
    }
  }
  ExpectEnd(words);
  if (throughHome && jobs > 0) {
    throw std::invalid_argument("a sweep through the home scene plays its levels one after another: no jobs");
  }
  // Applied once the whole line has been accepted, so a refused command does not disturb the
  // random source. The seed stays in force after the command.
  if (seed) {
    headless_->random.Seed(*seed);
    seed_ = *seed;
  }
  if (mode == "level") {
    ForgetPlayRecords();
    // The level advances the session's clock through this callback, as Step does, since it does
    // not run through Step.
    return PlayBotLevel(*world_, [this] { clock_.AdvanceOneFrame(); }, from, boosters, acceptRevives_);
  }
  if (throughHome) {
    // Like every sweep, on services and in a world of its own: the session
    // is left as it was, but for the lines the levels wrote to its log.
    const SweepStart start(store(), *headless_, seed_, options_.debug, watcher_);
    HomeSweep::Played played =
        HomeSweep::Play(start, from, to, boosters, acceptRevives_);
    for (const std::string& line : played.log) headless_->log.WriteLine(line);
    Json answer = SweepAnswer(from, to, boosters, played.levels);
    answer["home"] = HomeSweep::Summary(played.levels);
    // Moved last, because the totals and the home summary above read the same levels.
    if (listLevels) answer["levels"] = std::move(played.levels);
    return answer;
  }
  std::vector<Json> levels = PlaySweep(from, to, boosters, jobs);
  Json answer = SweepAnswer(from, to, boosters, levels);
  if (listLevels) answer["levels"] = std::move(levels);
  return answer;
}

// Returns one answer for each level from first to last, in level order, whether the levels are
// played here one by one or in forked processes.
std::vector<DriverSession::Answer> DriverSession::PlaySweep(int from, int to, bool boosters, int jobs) {
  // Taken before any level is played: the session itself plays nothing and
  // is left as it is, but for the lines the levels wrote, which go to its
  // log in level order.
  const SweepStart start(store(), *headless_, seed_, options_.debug, watcher_);
  std::vector<Json> levels;
  // Both ways of playing end here, which keeps the log lines and the answers in the same order.
  auto keep = [&](SweepStart::Played played) {
    for (const std::string& line : played.log) headless_->log.WriteLine(line);
    levels.push_back(std::move(played.answer));
  };
  if (jobs == 0) {
    for (int n = from; n <= to; ++n) keep(start.Play(n, boosters, acceptRevives_));
    return levels;
  }

  // A child works on its own copy of the memory, so the answer and the log must come back as text.
  // Pieces count from 0: a sweep of 5 to 7 has 3 pieces, and piece 2 is level 7.
  const auto outcomes = ForkedJobs::Run(to - from + 1, jobs, [&](int i) {
    SweepStart::Played played = start.Play(from + i, boosters, acceptRevives_);
    return Json{{"answer", std::move(played.answer)}, {"log", std::move(played.log)}}.dump(
        -1, ' ', false, Json::error_handler_t::replace);
  });
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    const int level = from + static_cast<int>(i);
    if (outcomes[i].answered) {
      Json sent = Json::parse(outcomes[i].text);
      keep({std::move(sent["answer"]), sent["log"].get<std::vector<std::string>>()});
      continue;
    }
    // A level whose process failed still gets an entry with the fields SweepAnswer reads, so it is
    // counted as an error and the sweep goes on.
    Json lost{{"level", level}, {"result", "error"}, {"taps", 0}, {"seconds", 0.0}, {"tilesLeft", 0},
              {"revives", 0}, {"coins", 0}, {"piggyBank", Json{{"deposits", 0}, {"coins", 0}}}};
    // Needed whenever boosters are on, since SweepAnswer then looks the key up without testing for
    // it.
    if (boosters) lost["boosters"] = Json{{"undo", 0}, {"hint", 0}, {"shuffle", 0}};
    lost["error"] = outcomes[i].failure;
    keep({std::move(lost), {"[Error] bot level " + std::to_string(level) + ": " + outcomes[i].failure}});
  }
  return levels;
}

// Revives, coins and the piggy bank count as 0 where an answer lacks them, but "result", "taps"
// and "seconds" must be there, and "boosters" too when boosters are on.
DriverSession::Answer DriverSession::SweepAnswer(int from, int to, bool boosters, const std::vector<Answer>& levels) {
  std::map<std::string, int> outcomes;
  Json failures = Json::array();
  long taps = 0;
  double seconds = 0;
  int undo = 0, hint = 0, shuffle = 0, levelsWithBoosters = 0;
  long revives = 0, coins = 0, bankDeposits = 0, bankCoins = 0;
  for (const Json& one : levels) {
    revives += one.value("revives", 0);
    coins += one.value("coins", 0);
    if (const auto bank = one.find("piggyBank"); bank != one.end()) {
      bankDeposits += bank->value("deposits", 0);
      bankCoins += bank->value("coins", 0);
    }
    std::string result = one["result"];
    ++outcomes[result];
    taps += one["taps"].get<int>();
    seconds += one["seconds"].get<double>();
    if (boosters) {
      const Json& used = one["boosters"];
      int u = used["undo"].get<int>(), h = used["hint"].get<int>(), sh = used["shuffle"].get<int>();
      undo += u;
      hint += h;
      shuffle += sh;
      // Counts levels, not uses: two undos and a hint in one level add 1.
      if (u + h + sh > 0) ++levelsWithBoosters;
    }
    // A lost level is an ordinary result; just these two are listed in full as problems.
    if (result == "stuck" || result == "error") failures.push_back(one);
  }
  // At least 1, because Bot refuses a last level before the first, so the divisions below have no
  // zero divisor.
  int played = to - from + 1;
  Json answer{{"from", from}, {"to", to}, {"played", played}};
  // Looking up a result that did not occur creates it as 0, so these five names are in every
  // summary.
  for (const char* name : {"win", "fail", "explode", "stuck", "error"}) answer[name] = outcomes[name];
  // A percentage with one decimal: 2 wins in 3 levels give 666.7, rounded to 667, and so 66.7. The
  // averages below are rounded to one decimal the same way.
  answer["winRate"] = std::round(1000.0 * outcomes["win"] / played) / 10;
  answer["averageTaps"] = std::round(10.0 * static_cast<double>(taps) / played) / 10;
  answer["averageSeconds"] = std::round(10.0 * seconds / played) / 10;
  answer["revives"] = revives;
  answer["coins"] = coins;
  answer["piggyBank"] = Json{{"deposits", bankDeposits}, {"coins", bankCoins}};
  if (boosters) {
    answer["boosters"] = Json{{"undo", undo}, {"hint", hint}, {"shuffle", shuffle},
                              {"levelsUsingBoosters", levelsWithBoosters}};
  }
  answer["problems"] = std::move(failures);
  return answer;
}

}  // namespace tritile
