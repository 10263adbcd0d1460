/*
 * Runs MusicManager through scene loads, direct calls and the saved music switch, and judges the
 * outcome by what the headless music player recorded. The list of starts is the main evidence: its
 * length tells a track that was continued from one that was started again. Most tests share the
 * fixture's world and accept whichever song was drawn, while one builds a second world with a
 * scripted random source so that the exact tracks are known. Songs and switch are set before the
 * first load where a test is about how the music begins.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <utility>

#include "foundation/SaveKeys.h"
#include "presentation/audio/AudioSceneFixture.h"

namespace tritile {
namespace {

using platform::RecordingMusicPlayer;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class MusicManagerTest : public testing::AudioSceneFixture {};

TEST_F(MusicManagerTest, TheFirstManagerStartsALoopingTrackAndLaterScenesKeepItPlaying) {
  Load("HomeScene");
  MusicManager* kept = MusicManager::instance(world);
  ASSERT_NE(kept, nullptr);
  ASSERT_THAT(services.music.starts(), SizeIs(1));
  EXPECT_THAT(songs, Contains(services.music.CurrentClip()));
  EXPECT_TRUE(services.music.looping());

  // The list repeats GameScene and ends in Silent, which creates no manager. The kept one must
  // therefore survive both a load that brings a copy and a load that brings none.
  for (const char* scene : {"GameScene", "GameScene", "HomeScene", "Silent"}) {
    Load(scene);
    EXPECT_EQ(MusicManager::instance(world), kept) << scene;
    EXPECT_THAT(world.FindAll("MusicManager"), SizeIs(1))
        << "the copy of " << scene << " removes itself";
    EXPECT_THAT(services.music.starts(), SizeIs(1)) << "no restart in " << scene;
    EXPECT_TRUE(services.music.IsPlaying()) << scene;
  }
}

TEST_F(MusicManagerTest, MusicSwitchedOffStaysOffAcrossScenesUntilSwitchedOnAgain) {
  // The switch is saved before the first load, so even the first manager must begin without a
  // start.
  save.SetString(keys::Music, "off");
  Load("HomeScene");
  for (const char* scene : {"GameScene", "HomeScene"}) {
    Load(scene);
    music().PlayNextMusic();  // what every scene change asks for
    music().PlayIfNoMusic();
    music().ResumeMusic();
  }
  EXPECT_THAT(services.music.starts(), IsEmpty());
  EXPECT_FALSE(services.music.IsPlaying());

  save.SetString(keys::Music, "on");
  music().PlayNextMusic();
  EXPECT_TRUE(services.music.IsPlaying());
  EXPECT_THAT(songs, Contains(services.music.CurrentClip()));

  // The settings switch going off stops the track; a paused track keeps
  // its place through the off period instead of resuming.
  music().PauseMusic();
  // The switch goes off while the track is paused. ResumeMusic has to consult the saved value and
  // leave the player in Paused, and neither the next-track request nor the new scene may get round
  // it.
  save.SetString(keys::Music, "off");
  music().ResumeMusic();
  EXPECT_EQ(services.music.state(), RecordingMusicPlayer::State::Paused);
  music().PlayNextMusic();
  Load("GameScene");
  EXPECT_FALSE(services.music.IsPlaying());
}

// Deals out scripted integer draws and remembers every range asked for.
class ScriptedRandom final : public engine::RandomSource {
 public:
  // Draws are handed out front to back. The script must hold at least as many as the test
  // consumes, because calling front() on an empty deque is undefined.
  explicit ScriptedRandom(std::deque<int> draws) : draws_(std::move(draws)) {}
  int Range(int min, int max) override {
    ranges.emplace_back(min, max);
    const int value = draws_.front();
    draws_.pop_front();
    return value;
  }
  // The float draws return fixed values and take nothing from the script, so they cannot shift the
  // integer sequence.
  float Range(float min, float) override { return min; }
  float Value() override { return 0.0f; }
  std::vector<std::pair<int, int>> ranges;

 private:
  std::deque<int> draws_;
};

TEST_F(MusicManagerTest, EveryTrackIsADrawFromTheWorldsRandomSourceAndMayRepeat) {
  // The draws are track indexes: 2 starts Music/c on the first step, 0 and 2 make the two
  // PlayNextMusic calls start Music/a and Music/c, and 1 makes GetRandomMusic return Music/b.
  ScriptedRandom random({2, 0, 2, 1});
  engine::Services scripted = services.services();
  // Only the random source is replaced in the copy, so the second world still plays into the same
  // recorder that is checked below.
  scripted.random = &random;
  engine::World own(scripted);
  own.Emplace<SaveStore>(services.store);
  const std::vector<std::string> tracks = {"Music/a", "Music/b", "Music/c"};
  own.CreateObject("MusicManager").AddComponent<MusicManager>().songs = tracks;
  own.Step(kFrame);
  MusicManager& manager = *MusicManager::instance(own);
  manager.PlayNextMusic();
  manager.PlayNextMusic();
  // Asking for a random track uses a draw but starts nothing, which is why Music/b is absent from
  // the starts.
  EXPECT_EQ(manager.GetRandomMusic(), "Music/b");

  EXPECT_THAT(services.music.starts(), ElementsAre("Music/c", "Music/a", "Music/c"));
  EXPECT_THAT(random.ranges, Contains(std::pair(0, 3)));
  EXPECT_THAT(random.ranges, SizeIs(4));
}

TEST_F(MusicManagerTest, PauseKeepsThePlaceAndResumeOrPlayIfNoMusicNeverRestartsAPlayingTrack) {
  Load("GameScene");
  const std::string track = services.music.CurrentClip();
  music().PlayIfNoMusic();
  music().ResumeMusic();
  music().PauseMusic();
  music().ResumeMusic();
  EXPECT_TRUE(services.music.IsPlaying());
  EXPECT_THAT(services.music.starts(), SizeIs(1)) << "continued, not started again";

  // Stopping gives up the place, so resuming adds a second start of the same clip. After another
  // stop PlayIfNoMusic adds the third, whose clip is left open.
  music().StopMusic();
  music().ResumeMusic();
  EXPECT_THAT(services.music.starts(), ElementsAre(track, track)) << "a stopped track starts again";
  music().StopMusic();
  music().PlayIfNoMusic();
  EXPECT_THAT(services.music.starts(), SizeIs(3));
  EXPECT_TRUE(services.music.IsPlaying());
}

TEST_F(MusicManagerTest, WithoutSongsTheMusicStaysSilent) {
  // The scene builder copies this list when the scene loads, so it has to be emptied before Load.
  songs.clear();
  Load("GameScene");
  music().PlayNextMusic();
  music().PlayIfNoMusic();
  EXPECT_EQ(music().GetRandomMusic(), "");
  EXPECT_THAT(services.music.starts(), IsEmpty());
  EXPECT_FALSE(services.music.IsPlaying());
}

}  // namespace
}  // namespace tritile
