/*
 * Steps a world by hand and checks when a particle effect plays: one-shot effects end after their
 * duration, looping ones go on until stopped, and deactivating the object stops either kind.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/ui/ParticleEffect.h"

namespace engine {
namespace {

class ParticleEffectTest : public ::testing::Test {
 protected:
  World world{Services{}};
  GameObject& object = world.CreateObject("Sparkles");
  ParticleEffect& effect = object.AddComponent<ParticleEffect>("fx/sparkles");
};

TEST_F(ParticleEffectTest, OneShotStopsByItselfAfterItsDuration) {
  effect.SetDuration(1.0f);
  effect.Play();
  world.Step(0.6f);
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_FLOAT_EQ(effect.time(), 0.6f);
  world.Step(0.6f);
  EXPECT_FALSE(effect.isPlaying());

  effect.Play();  // restarts from the beginning
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_EQ(effect.time(), 0.0f);
}

TEST_F(ParticleEffectTest, LoopingPlaysUntilStopped) {
  effect.SetDuration(1.0f);
  effect.SetLooping(true);
  effect.Play();
  for (int i = 0; i < 5; ++i) world.Step(0.3f);
  EXPECT_TRUE(effect.isPlaying());
  // Five steps of 0.3 make 1.5 s, which wraps to 0.5 in a loop of 1 s. The tolerance covers
  // rounding in the sums.
  EXPECT_NEAR(effect.time(), 0.5f, 1e-4f);
  effect.Stop();
  world.Step(0.3f);
  EXPECT_FALSE(effect.isPlaying());
}

TEST_F(ParticleEffectTest, DeactivatingStopsAndPlayOnEnableRestarts) {
  effect.SetLooping(true);
  effect.Play();
  // Moves the time off zero, so the zero at the end shows a restart and not a resumed effect.
  world.Step(0.25f);
  object.SetActive(false);
  EXPECT_FALSE(effect.isPlaying());

  object.SetActive(true);
  EXPECT_FALSE(effect.isPlaying()) << "only with playOnEnable";
  object.SetActive(false);
  effect.SetPlayOnEnable(true);
  object.SetActive(true);
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_EQ(effect.time(), 0.0f);
}

}  // namespace
}  // namespace engine
