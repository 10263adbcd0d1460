/*
 * Shows a tip by writing its text and activating the banner object; the clip's last event then
 * comes back to TipBannerEndAnimEvent, which deactivates it. The object's active state is the only
 * record that a tip is showing, so hiding it is what lets the next one in.
 */
#include "presentation/tips/TipBanner.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/animation/AnimationClip.h"
#include "presentation/localization/EnglishStrings.h"
#include "presentation/localization/Languages.h"

namespace tritile {

namespace {

// The first "Languages" object that has the component translates; without one the English table
// answers, and an index past its end gives an empty string.
std::string TipText(const engine::World& world, TipsType tip) {
  for (engine::GameObject* object : world.FindAll("Languages")) {
    if (auto* languages = object->GetComponent<Languages>()) return languages->TranslateTips(tip);
  }
  const auto index = static_cast<std::size_t>(tip);
  // A scene without a translator still says something sensible.
  if (tip == TipsType::NoPawCoins) return std::string(EnglishStrings::tips[7]);
  if (tip == TipsType::MakeupAllDone) return "Coming soon...";
  return index < EnglishStrings::tips.size() ? std::string(EnglishStrings::tips[index]) : std::string();
}

}  // namespace

void TipBanner::Awake() {
  if (!tipBanner) tipBanner = gameObject();
  On("TipBannerEndAnimEvent", [this] { TipBannerEndAnimEvent(); });
}

// The banner is the component's own object unless the scene names another.
void TipBanner::Start() { CheckWired({{"tipText", bool(tipText)}}); }

void TipBanner::ShowTip(TipsType tip) {
  if (!tipBanner || tipBanner->activeSelf()) return;
  // The text goes in before the activation, so the banner does not appear with the previous tip.
  if (tipText) tipText->SetText(TipText(world(), tip));
  tipBanner->SetActive(true);
}

void TipBanner::TipBannerEndAnimEvent() {
  if (tipBanner) tipBanner->SetActive(false);
}

std::shared_ptr<const engine::AnimatorController> TipBanner::Controller() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("TipBanner");
    auto show = std::make_shared<engine::AnimationClip>("TipBannerShow", kShowSeconds);
    // The height is full by 0.15 s, holds until 1.6 - 0.15 = 1.45 s and is back at zero at 1.6 s,
    // when the event hides the banner.
    show->AddTrack("", engine::AnimatedProperty::ScaleY,
                   {{0, 0.0f}, {0.15f, 1.0f}, {kShowSeconds - 0.15f, 1.0f}, {kShowSeconds, 0.0f}});
    show->AddEvent(kShowSeconds, "TipBannerEndAnimEvent");
    c->AddState("TipBannerShow", show);
    return c;
  }();
  return controller;
}

void TipBanner::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["shown"] = tipBanner && tipBanner->activeSelf();
  fields["text"] = tipText ? tipText->text() : std::string();
}

}  // namespace tritile
