/*
 * Passes events, player properties and attribution milestones to the analytics bridge. Records
 * become JSON text first, milestones are picked by launch count, level or time since the first
 * open, and both paths end in Guarded, which looks up the bridge and turns a failure into a log
 * line. The launch and foreground totals live in the save and carry on across runs, while
 * onlineTimer and focused describe just the current stretch. Save throws outside Guarded, so a
 * missing save does reach the caller.
 */
#include "analytics/ZentuvaSDK.h"

#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "analytics/AnalyticsTime.h"
#include "analytics/ZentuvaReqDataBasic.h"
#include "analytics/ZentuvaReqDataUser.h"
#include "engine/World.h"
#include "engine/services/AnalyticsBridge.h"
#include "engine/services/Clock.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"

namespace tritile {

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kWeek = 7 * kDay;
// The online count covers the first two days only.
constexpr std::int64_t kOnlineWindow = 2 * kDay;
// "41 minutes" is reached at 2461 counted seconds, not 2460.
constexpr std::int32_t kOnlineEventSeconds = 2461;
// Day 29 counts as the thirtieth day of retention.
constexpr std::int64_t kRetention30From = 29 * kDay;

constexpr std::string_view kNoBridge = "no analytics bridge on this device";

std::string Concat(std::string_view a, std::string_view b) {
  std::string text(a);
  text += b;
  return text;
}

std::string Numbered(std::string_view prefix, std::int64_t n, std::string_view suffix = {}) {
  return Concat(Concat(prefix, std::to_string(n)), suffix);
}

std::string ErrorLine(int errorCase, std::string_view message) {
  return Concat(Numbered("[Zentuva] catch error in ZentuvaSDK! - case ", errorCase, " - e: "),
                message);
}

}  // namespace

// A copy that loses the claim removes its own object and never starts.
void ZentuvaSDK::Awake() {
  ClaimInstance();
}

void ZentuvaSDK::Start() {
  PrintZentuvaLog("[Zentuva] 我开始进行SDKBridge的Start()了");
  if (!world().services().analytics) PrintZentuvaLog(ErrorLine(1, kNoBridge));
  PrintZentuvaLog("[Zentuva] 我完成SDKBridge的Start()了");
  // Runs without a bridge too: the launch is still counted in the save, and a send just adds a log
  // line.
  LogUserTotalSessions();
  onlineTimer = 0.0;
}

void ZentuvaSDK::Update(float dt) {
  // Only foreground time counts; a desktop window keeps running unfocused.
  if (focused) onlineTimer += dt;
}

void ZentuvaSDK::OnEvent(std::string_view eventName, std::string_view data) {
  PrintZentuvaLog("[Zentuva] 开始上报数据");
  Guarded(3, [&](engine::AnalyticsBridge& bridge) { bridge.SendEvent(eventName, data); });
}

void ZentuvaSDK::CallSendAppsFlyerEvent(std::string_view eventName) {
  PrintZentuvaLog(Concat("[sendAppsFlyerEvent] ", eventName));
  Guarded(4, [&](engine::AnalyticsBridge& bridge) { bridge.SendAttributionEvent(eventName); });
}

void ZentuvaSDK::CallSendFirebaseEvent(std::string_view eventName) {
  PrintZentuvaLog(Concat("[sendFirebaseEvent] ", eventName));
  // Shares case 4 with the attribution send, so the line logged above tells which of the two
  // failed.
  Guarded(4, [&](engine::AnalyticsBridge& bridge) { bridge.SendSecondAnalyticsEvent(eventName); });
}

void ZentuvaSDK::CallSetUserProperties(std::string_view data) {
  Guarded(8, [&](engine::AnalyticsBridge& bridge) { bridge.SetUserProperties(data); });
}

void ZentuvaSDK::SendEvent(std::string_view eventName, const ZentuvaReqDataBasic& record) {
  const std::string json = record.ToJson();
  PrintZentuvaLog(Concat(Concat(Concat("[Zentuva] ", eventName), " : "), json));
  OnEvent(eventName, json);
}

void ZentuvaSDK::SendUserProperties(const ZentuvaReqDataUser& user) {
  const std::string json = user.ToJson();
  PrintZentuvaLog(Concat("[Zentuva] SetUserProperties : ", json));
  CallSetUserProperties(json);
}

void ZentuvaSDK::SendUserProperties(std::int32_t levelId, std::int32_t maxLevelAtStart) {
  SendUserProperties(ZentuvaReqDataUser::Read(Save(), GameClock(), levelId, maxLevelAtStart));
}

void ZentuvaSDK::LogUserTotalSessions() {
  SaveStore& save = Save();
  // The save holds the number of the current launch, 1 when the key is absent. The first run sends
  // af_session_1 and stores 2.
  const std::int32_t n = save.GetInt(keys::userTotoalSessions, 1);
  // 17 is not in this list, so it falls through to the branch that also asks for the first week.
  if ((n >= 1 && n <= 10) || n == 20 || n == 30 || n == 40 || n == 50) {
    CallSendAppsFlyerEvent(Numbered("af_session_", n));
  } else if (n == 17 && SecondsSinceFirstOpen(save, GameClock()) < kWeek) {
    CallSendAppsFlyerEvent("af_session_17_day_7");
  }
  save.SetInt(keys::userTotoalSessions, n + 1);
}

void ZentuvaSDK::LogUserRetention() {
  const std::int64_t elapsed = SecondsSinceFirstOpen(Save(), GameClock());
  // Whole days, rounded down, while the names count from one: 90000 seconds give day 1 and
  // af_retention2, day 13 gives af_retention14. Nothing here remembers what was sent, so a second
  // call on the same day sends again.
  const std::int64_t day = elapsed / kDay;
  if ((day >= 1 && day <= 6) || day == 13) {
    const std::string name = Numbered("af_retention", day + 1);
    CallSendAppsFlyerEvent(name);
    if (day == 3) CallSendFirebaseEvent(name);
  } else if (elapsed >= kRetention30From && elapsed < kRetention30From + kDay) {
    CallSendAppsFlyerEvent("af_retention30");
  }
}

void ZentuvaSDK::LogLevelPass(std::int32_t level) {
  if ((level >= 1 && level <= 20) || level == 30 || level == 40 || level == 50) {
    const std::string name = Numbered("af_level", level);
    CallSendAppsFlyerEvent(name);
    if (level == 1 || level == 11) CallSendFirebaseEvent(name);
  }
  const std::int64_t elapsed = SecondsSinceFirstOpen(Save(), GameClock());
  // Checked apart from the list above, so one pass can send both kinds: level 7 on the first day
  // sends af_level7, then af_pass_lv_7_day_1.
  if ((level == 7 || level == 17 || level == 22 || level == 27) && elapsed < kDay) {
    SendToBothServices(Numbered("af_pass_lv_", level, "_day_1"));
  } else if ((level == 47 || level == 67 || level == 105) && elapsed < kWeek) {
    SendToBothServices(Numbered("af_pass_lv_", level, "_day_7"));
  }
}

void ZentuvaSDK::OnApplicationFocus(bool hasFocus) {
  // Without this return, a change reported as both pause and focus loss would add the same seconds
  // twice.
  if (hasFocus == focused) return;
  // Set before the early return below, so Update keeps following the focus after the count has
  // closed.
  focused = hasFocus;
  if (OnlineCountClosed()) return;
  if (hasFocus) {
    onlineTimer = 0.0;
    return;
  }
  SaveStore& save = Save();
  // Whole seconds only: with 2400 saved and 61.8 on the timer, 61 is added and the total of 2461
  // sends the event.
  const auto counted = static_cast<std::int32_t>(std::floor(onlineTimer));
  const std::int32_t total = save.GetInt(keys::userOnlineSec) + counted;
  save.SetInt(keys::userOnlineSec, total);
  if (total >= kOnlineEventSeconds) {
    SendToBothServices("af_online_41_min_day_1");
    // OnlineCountClosed reads this marker, so later focus changes stop counting and the event is
    // not repeated.
    save.SetString(keys::Sent_online_41_min_day_1, "yes");
  }
}

void ZentuvaSDK::OnApplicationPause(bool paused) {
  OnApplicationFocus(!paused);
}

void ZentuvaSDK::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["onlineTimer"] = onlineTimer;
}

bool ZentuvaSDK::OnlineCountClosed() const {
  return SecondsSinceFirstOpen(Save(), GameClock()) >= kOnlineWindow ||
         Save().GetString(keys::Sent_online_41_min_day_1) == "yes";
}

void ZentuvaSDK::SendToBothServices(std::string_view eventName) {
  CallSendAppsFlyerEvent(eventName);
  CallSendFirebaseEvent(eventName);
}

// Runs the call before returning, which is why the callers' lambdas can capture their arguments by
// reference.
void ZentuvaSDK::Guarded(int errorCase, const std::function<void(engine::AnalyticsBridge&)>& call) {
  try {
    engine::AnalyticsBridge* bridge = world().services().analytics;
    // Thrown so that the handler below logs a missing bridge in the same form as a bridge that
    // fails.
    if (!bridge) throw std::runtime_error(std::string(kNoBridge));
    call(*bridge);
  } catch (const std::exception& error) {
    PrintZentuvaLog(ErrorLine(errorCase, error.what()));
  } catch (...) {
    PrintZentuvaLog(ErrorLine(errorCase, "unknown error"));
  }
}

void ZentuvaSDK::PrintZentuvaLog(std::string_view line) const {
  world().Log(line);
}

SaveStore& ZentuvaSDK::Save() const {
  auto* save = world().Get<SaveStore>();
  // A world without the run's save is a setup fault, not a player's case.
  if (!save) throw std::logic_error("ZentuvaSDK needs the world's SaveStore");
  return *save;
}

const engine::Clock& ZentuvaSDK::GameClock() const {
  return *world().services().clock;
}

}  // namespace tritile
