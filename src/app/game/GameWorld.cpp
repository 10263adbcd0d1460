/*
 * Brings a new world to the first frame a run should show, and turns the theme list into glyphs
 * looked up by sprite key. The run's own choices go into the world before the scenes are set up;
 * then the home scene loads, and a level or another scene may follow it. An empty string means
 * success.
 */
#include "app/game/GameWorld.h"

#include "engine/ContentFiles.h"
#include "engine/World.h"
#include "engine/services/AdServiceSystem.h"
#include "engine/services/KeyValueStore.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/TileThemes.h"
#include "presentation/localization/LanguageChoice.h"
#include "presentation/localization/LanguageOverride.h"
#include "scenes/GameSetup.h"
#include "scenes/RunOptions.h"

namespace tritile {

std::string GameWorld::Prepare(engine::World& world, const LaunchOptions& options, float frameSeconds) {
  world.System<engine::AdServiceSystem>(engine::FramePhase::Services);
  world.Emplace<RunOptions>(RunOptions{options.debug});
  if (options.lang) {
    if (auto index = LanguageChoice::LangIndexFromCode(*options.lang)) world.Emplace<LanguageOverride>(LanguageOverride{*index});
  }
  SetUpGame(world);
  world.LoadScene("HomeScene");
  world.Step(frameSeconds);
  // A level wins over a scene name: with both given, only the level scene is loaded after home.
  if (options.level) {
    SaveStore save(*world.services().store);
    save.SetInt(keys::CurrentLevel, *options.level);
    // The highest level is only raised. On a save whose highest is 40, level 12 leaves it at 40,
    // while level 50 moves it to 50.
    if (save.GetInt(keys::HighestLevel) < *options.level) save.SetInt(keys::HighestLevel, *options.level);
    world.LoadScene("GameScene");
    world.Step(frameSeconds);
  } else if (options.scene != "HomeScene") {
    if (!world.LoadScene(options.scene)) return "unknown scene " + options.scene;
    world.Step(frameSeconds);
  }
  return {};
}

platform::SpriteSource::TilePictures GameWorld::TilePictures() {
  TileThemes themes;
  themes.LoadFile(engine::ContentFiles::Path("themes.txt").string());
  platform::SpriteSource::TilePictures pictures;
  for (const TileThemes::Theme& theme : themes.themes()) {
    for (const TileThemes::Picture& picture : theme.pictures) {
      // Two pictures with the same key share one entry, and the later one stays.
      pictures[TileThemes::SpriteKey(theme, picture)] = {picture.glyphs, theme.textPictures};
    }
  }
  return pictures;
}

}  // namespace tritile
