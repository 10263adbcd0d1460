/*
 * Checks the values that animation clips write, from a single keyframe curve up to tracks that
 * drive transforms, colours and alpha. The curve test evaluates curves directly; the others put
 * tracks on a one-state controller, step the world and read the properties back from the target
 * objects. Track paths are relative to the animator's object, with an empty path meaning the
 * object itself. The numbers compared are linear blends at the clip time reached, so they change
 * with any key or step length.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/AnimationFixture.h"
#include "engine/animation/Tintable.h"

namespace engine {
namespace {

// Stands in for the UI widgets: a colour a clip can drive.
class Swatch : public Component, public Tintable {
 public:
  Color color() const override { return color_; }
  void SetColor(Color c) override { color_ = c; }

 private:
  // White at full alpha, so a channel that drops must have been written by a track.
  Color color_ = Color::White();
};

// Fades only, as a canvas group does.
class Fader : public Component, public Tintable {
 public:
  Color color() const override { return {1, 1, 1, alpha_}; }
  // Keeps only the alpha; red, green and blue are dropped, and color() reports them as 1.
  void SetColor(Color c) override { alpha_ = c.a; }
  // Overrides the alpha pair directly. Swatch leaves it to Tintable, so an alpha track there has
  // to reach its colour through the base class.
  float alpha() const override { return alpha_; }
  void SetAlpha(float a) override { alpha_ = a; }

 private:
  float alpha_ = 1.0f;
};

TEST(AnimationCurveTest, EvaluatesBetweenHoldsOutsideAndJumpsAtEqualTimes) {
  // Keys are given out of order on purpose. The two at time 2 keep their given order: the curve
  // arrives at 10 and goes on from 30.
  const KeyframeCurve<float> linear(
      {{1.0f, 10.0f}, {0.0f, 0.0f}, {2.0f, 10.0f}, {2.0f, 30.0f}, {3.0f, 40.0f}});
  // Holds each key's value until the next key's time, so 1.99 still gives 10.
  const KeyframeCurve<float> stepped({{0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 20.0f}},
                                     Interpolation::Stepped);
  struct Case {
    const KeyframeCurve<float>* curve;
    float time;
    float expected;
  };
  // On the linear curve 0.25 gives a quarter of 10, 1.99 stays at 10, 2 jumps to 30 and 2.5 lies
  // halfway from 30 to 40. Times before the first key or after the last give that key's value.
  const Case cases[] = {
      {&linear, -1.0f, 0.0f},  {&linear, 0.0f, 0.0f},   {&linear, 0.25f, 2.5f},
      {&linear, 1.0f, 10.0f},  {&linear, 1.5f, 10.0f},  {&linear, 2.0f, 30.0f},
      {&linear, 1.99f, 10.0f}, {&linear, 2.5f, 35.0f},  {&linear, 9.0f, 40.0f},
      {&stepped, 0.5f, 0.0f},  {&stepped, 1.0f, 10.0f}, {&stepped, 1.99f, 10.0f},
      {&stepped, 5.0f, 20.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(c.curve->Evaluate(c.time), c.expected)
        << (c.curve == &linear ? "linear" : "stepped") << " at " << c.time;
  }
  // Each channel blends on its own, so red falls while blue rises and they meet at 0.5.
  const KeyframeCurve<Color> fade({{0.0f, Color{1, 0, 0, 1}}, {1.0f, Color{0, 0, 1, 0}}});
  const Color half = fade.Evaluate(0.5f);
  EXPECT_FLOAT_EQ(half.r, 0.5f);
  EXPECT_FLOAT_EQ(half.b, 0.5f);
  EXPECT_FLOAT_EQ(half.a, 0.5f);
}

class AnimatorTracksTest : public testing::AnimationFixture {};

TEST_F(AnimatorTracksTest, TransformTracksMoveTheirTargetsAndAFinishedClipHoldsItsLastPose) {
  GameObject& icon = world.CreateObject("Icon", &actor);
  // A starting position other than zero, so the test can tell an untouched x from one that was
  // reset.
  icon.SetLocalPosition({7.0f, 5.0f});
  auto clip = std::make_shared<AnimationClip>("pop", 1.0f);
  // The last track names a path with no object behind it; it has to be skipped without disturbing
  // the others.
  clip->AddTrack("", AnimatedProperty::ScaleX, {{0.0f, 0.0f}, {1.0f, 2.0f}})
      .AddTrack("", AnimatedProperty::ScaleY, {{0.0f, 1.0f}, {1.0f, 3.0f}})
      .AddTrack("Icon", AnimatedProperty::PositionY, {{0.0f, 0.0f}, {0.5f, 100.0f}, {1.0f, 50.0f}})
      .AddTrack("Icon", AnimatedProperty::Rotation, {{0.0f, 0.0f}, {1.0f, 90.0f}})
      .AddTrack("Missing/Path", AnimatedProperty::PositionX, {{0.0f, 1.0f}});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Pop", clip);
  AddAnimator(controller);

  // At a quarter of the clip, ScaleX is 0.25 * 2 = 0.5, ScaleY is 1 + 0.25 * 2 = 1.5, and
  // PositionY is halfway to its key at 0.5 s.
  world.Step(0.25f);
  EXPECT_FLOAT_EQ(actor.localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(actor.localScale().y, 1.5f);
  EXPECT_FLOAT_EQ(icon.localPosition().y, 50.0f);
  EXPECT_FLOAT_EQ(icon.localPosition().x, 7.0f) << "an untracked axis is left alone";
  EXPECT_FLOAT_EQ(icon.localRotation(), 22.5f);
  // Now at 0.75 s, halfway between the keys 100 and 50.
  world.Step(0.5f);
  EXPECT_FLOAT_EQ(icon.localPosition().y, 75.0f);

  world.Step(3.0f);
  // A second step after the end shows that the last pose still holds in a later frame.
  world.Step(0.25f);
  EXPECT_FLOAT_EQ(actor.localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(icon.localPosition().y, 50.0f);
  EXPECT_FLOAT_EQ(icon.localRotation(), 90.0f);
}

TEST_F(AnimatorTracksTest, ALoopingClipWrapsItsPose) {
  auto clip = std::make_shared<AnimationClip>("swing", 1.0f, true);
  clip->AddTrack("", AnimatedProperty::PositionX, {{0.0f, -100.0f}, {1.0f, 100.0f}});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Swing", clip);
  AddAnimator(controller);
  world.Step(0.75f);
  EXPECT_FLOAT_EQ(actor.localPosition().x, 50.0f);
  // Time 1.25 wraps to 0.25, which gives -100 + 0.25 * 200 = -50; without the wrap x would stay at
  // 100.
  world.Step(0.5f);
  EXPECT_FLOAT_EQ(actor.localPosition().x, -50.0f);
}

TEST_F(AnimatorTracksTest, ColourAndAlphaTracksWriteThroughTintable) {
  GameObject& picture = world.CreateObject("Picture", &actor);
  Swatch& swatch = picture.AddComponent<Swatch>();
  GameObject& panel = world.CreateObject("Panel", &actor);
  Fader& fader = panel.AddComponent<Fader>();
  // Has nothing tintable on it, so the alpha track aimed at it has no target to write to.
  world.CreateObject("Plain", &actor);

  auto clip = std::make_shared<AnimationClip>("flash", 1.0f);
  // The colour track carries an alpha of 1 throughout and would undo the alpha track's value if it
  // ran after it.
  clip->AddColorTrack("Picture", {{0.0f, Color{1, 1, 1, 1}}, {1.0f, Color{1, 0, 0, 1}}})
      .AddTrack("Picture", AnimatedProperty::Alpha, {{0.0f, 1.0f}, {1.0f, 0.0f}})
      .AddTrack("Panel", AnimatedProperty::Alpha, {{0.0f, 0.0f}, {1.0f, 1.0f}},
                Interpolation::Stepped)
      .AddTrack("Plain", AnimatedProperty::Alpha, {{0.0f, 0.0f}});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Flash", clip);
  AddAnimator(controller);

  world.Step(0.25f);
  EXPECT_FLOAT_EQ(swatch.color().g, 0.75f);
  EXPECT_FLOAT_EQ(swatch.color().a, 0.75f) << "the alpha track runs after the colour track";
  // Stepped, so the panel stays at 0 until the key at 1 s instead of fading through 0.25.
  EXPECT_FLOAT_EQ(fader.alpha(), 0.0f);
  world.Step(1.0f);
  EXPECT_EQ(swatch.color(), (Color{1, 0, 0, 0}));
  EXPECT_FLOAT_EQ(fader.alpha(), 1.0f);
}

TEST_F(AnimatorTracksTest, ADisabledAnimatorWritesNoPose) {
  auto clip = std::make_shared<AnimationClip>("slide", 1.0f);
  clip->AddTrack("", AnimatedProperty::PositionX, {{0.0f, 0.0f}, {1.0f, 100.0f}});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Slide", clip);
  Animator& animator = AddAnimator(controller);
  world.Step(0.5f);
  animator.SetEnabled(false);
  // Differs from what the track would write at any time, so a pose written while disabled would
  // show.
  actor.SetLocalPosition({-3.0f, 0.0f});  // the game moves it meanwhile
  world.Step(0.25f);
  EXPECT_FLOAT_EQ(actor.localPosition().x, -3.0f);
  animator.SetEnabled(true);
  world.Step(0.25f);
  // Goes on from 0.5 s to 0.75 s, so the disabled quarter second does not count. Tracks write
  // absolute values, so the -3 is overwritten, not added to.
  EXPECT_FLOAT_EQ(actor.localPosition().x, 75.0f);
}

}  // namespace
}  // namespace engine
