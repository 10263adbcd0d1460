#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/SharedInstance.h"

namespace engine {
class AnalyticsBridge;
class Clock;
}  // namespace engine

namespace tritile {

class SaveStore;
class ZentuvaReqDataBasic;
class ZentuvaReqDataUser;

// The one component that talks to the analytics bridge, shared for the
// whole run. Features build a record, then hand it over here:
//
//   auto* sdk = ZentuvaSDK::Instance(world());
//   auto record = sdk->NewRecord<ZentuvaReqDataLevelStart>();
//   record.g_level_id = level;  ...
//   sdk->SendEvent("g_level_start", record);
//
// It also counts the launches and the foreground time of the first two
// days itself, and sends the attribution milestones others ask for.
//
// Every bridge call is guarded: a bridge that throws (or a device without
// one) costs one "[Zentuva] catch error in ZentuvaSDK! ..." log line and
// nothing else, so no feature needs a try block around analytics.
//
// Life cycle: the first copy to wake claims the instance and outlives scene
// loads; a later copy removes itself and never starts. Its Start checks the
// bridge, counts the launch and starts the online timer. Calls are fine
// from any component's Awake on, since the bridge is looked up per call.
class ZentuvaSDK final : public engine::SharedInstance<ZentuvaSDK> {
 public:
  static ZentuvaSDK* Instance(const engine::World& world) { return instance(world); }

  // The four bridge calls.
  void OnEvent(std::string_view eventName, std::string_view data);
  // Attribution service.
  void CallSendAppsFlyerEvent(std::string_view eventName);
  // Second analytics service.
  void CallSendFirebaseEvent(std::string_view eventName);
  void CallSetUserProperties(std::string_view data);

  // A record whose base fields describe the player now.
  template <class Record>
  Record NewRecord() const {
    return Record(Save(), GameClock());
  }
  // Logs "[Zentuva] <event> : <json>", then sends it.
  void SendEvent(std::string_view eventName, const ZentuvaReqDataBasic& record);
  // Logs "[Zentuva] SetUserProperties : <json>", then sets them.
  void SendUserProperties(const ZentuvaReqDataUser& user);
  // The properties sent right after a main level starts, read from the save.
  void SendUserProperties(std::int32_t levelId, std::int32_t maxLevelAtStart);

  // Attribution milestones. The launch count runs by itself once per run;
  // the home scene asks for the retention event on the first visit of each
  // local day, the level end flow for the pass events of each won level.
  void LogUserTotalSessions();
  void LogUserRetention();
  void LogLevelPass(std::int32_t level);

  // Called by the app layer on every focus change. A pause counts as a
  // focus loss and a resume as a gain; the platform may report one change
  // both ways, and it is counted once.
  void OnApplicationFocus(bool hasFocus);
  void OnApplicationPause(bool paused);

  // Foreground seconds (frame time) since the last focus gain or the start.
  double onlineTimer = 0.0;

  std::string TypeName() const override { return "ZentuvaSDK"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 private:
  void Guarded(int errorCase, const std::function<void(engine::AnalyticsBridge&)>& call);
  void SendToBothServices(std::string_view eventName);
  bool OnlineCountClosed() const;
  void PrintZentuvaLog(std::string_view line) const;
  SaveStore& Save() const;
  const engine::Clock& GameClock() const;

  bool focused = true;
};

}  // namespace tritile
