/*
 * Carries out one ads operation from the driver's command line and answers with the ad state that
 * results. AdCommand reads the operation word, changes the headless device or demo ad service, and
 * builds the answer last, so the reply shows the effect of the change. Bad input is reported by
 * throwing std::invalid_argument.
 */
#include "app/driver/AdCommand.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "ads/AdUnits.h"
#include "ads/ZentuvaADs.h"
#include "app/driver/CommandLine.h"

namespace tritile {

namespace {

using Json = nlohmann::ordered_json;

bool OnOff(CommandLine& words) {
  const std::string word = words.Required("on or off");
  if (word == "on") return true;
  if (word == "off") return false;
  throw std::invalid_argument("on or off, not " + word);
}

Json State(const engine::World& world, const platform::HeadlessServices& headless) {
  const platform::DemoAdService& ads = headless.ads;
  const auto showing = ads.ShowingFormat();
  // The time left is rounded to hundredths, so 12.3456 becomes 1234.56, then 1235, then 12.35. The
  // showing entry stays null unless an ad format is on screen.
  Json state{{"network", headless.device.IsInternetReachable()},
             {"fills", ads.settings().fills},
             {"showing", nullptr},
             {"secondsLeft", std::round(ads.SecondsLeft() * 100) / 100},
             {"banner", ads.IsBannerVisible()},
             {"rewardedReady", ads.IsReady(engine::AdFormat::Rewarded, AdUnits::rewarded)},
             {"interstitialReady", ads.IsReady(engine::AdFormat::Interstitial, AdUnits::interstitial)}};
  if (showing) state["showing"] = *showing == engine::AdFormat::Rewarded ? "rewarded" : "interstitial";
  // The reward entries are present only when the world has a gateway, so a reader of the answer
  // must allow for their absence.
  if (const ZentuvaADs* gateway = ZentuvaADs::Instance(world)) {
    state["rewardType"] = RewardTypeName(gateway->rewardType);
    state["rewardFlag"] = gateway->rewardFlag;
  }
  return state;
}

}  // namespace

Json AdCommand(CommandLine& words, engine::World& world, platform::HeadlessServices& headless,
               const std::function<void()>& stepFrame) {
  // A bare command with no words means state.
  const std::string op = words.AtEnd() ? std::string("state") : words.Required("ads operation");
  if (op == "network") {
    headless.device.SetInternetReachable(OnOff(words));
  } else if (op == "fill") {
    headless.ads.SetFills(OnOff(words));
  } else if (op == "finish" || op == "close") {
    // Checked before either ending, so without an ad on screen no frame is run.
    if (!headless.ads.IsShowingFullScreen()) throw std::invalid_argument("no ad is on screen");
    if (op == "finish") {
      headless.ads.FinishAd();
    } else {
      headless.ads.CloseAd();
    }
    // The gateway hands the reward on and the card goes in the next frame.
    stepFrame();
  } else if (op != "state") {
    throw std::invalid_argument("ads takes state, network, fill, finish or close, not " + op);
  }
  if (!words.AtEnd()) throw std::invalid_argument("unexpected text: " + words.Remainder());
  return State(world, headless);
}

}  // namespace tritile
