#pragma once

#include <string>

#include "ads/ZentuvaADs.h"
#include "engine/services/AdServiceSystem.h"
#include "foundation/SaveKeys.h"
#include "support/LevelScene.h"

namespace tritile::testing {

// The level scene with the ad service moving on, as in the window and the
// driver: ads load, count down and close while the frames run.
class LevelSceneAds : public LevelScene {
 public:
  LevelSceneAds() { world.System<engine::AdServiceSystem>(engine::FramePhase::Services); }

  ZentuvaADs& ads() const { return *ZentuvaADs::Instance(world); }
  engine::GameObject& Object(const std::string& path) const {
    engine::GameObject* object = world.Find(path);
    if (!object) throw std::runtime_error("no object at " + path);
    return *object;
  }
  bool CardShown() const { return Object("AdCanvas/AdCard").activeInHierarchy(); }
  bool BannerShown() const { return Object("AdCanvas/AdBanner").activeInHierarchy(); }
  bool LogHas(const std::string& fragment) const {
    for (const std::string& line : services.log.lines()) {
      if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
  }
  // Enters the level twice, so the second entry may show an interstitial.
  void EnterTwice(int level) {
    save().SetInt(keys::HighestLevel, 30);
    LoadAndWait(level);
    Seconds(2);  // the interstitial asked for at the first entry loads
    LoadAsSaved();
  }
};

}  // namespace tritile::testing
