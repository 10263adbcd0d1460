/*
 * Simulates the particles of the effects in a world, keeping one emitter for each effect between
 * frames. Advance walks the world, emits for effects that play, then moves and ages the particles
 * and drops finished ones; ParticlesOf hands the result to drawing. Emission depends on the
 * previous frame's play state and time, so Advance belongs once in a frame.
 */
#include "platform/draw/ParticleField.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/PointerInput.h"

namespace tritile::platform {

namespace {

constexpr int kBurst = 18;
constexpr float kPerSecond = 24.0f;

struct Look {
  engine::Color color;
  float gravity;  // canvas units per second squared, down
  float speed;
};

// Confetti falls in many colours; a burning fuse spits short orange
// sparks that stay by its end; everything else sparkles in gold.
Look LookOf(const std::string& effect, float pick) {
  if (effect == "bombFuse") return {{1.0f, 0.75f - 0.3f * pick, 0.25f, 1.0f}, 60.0f, 36.0f};
  if (effect.find("confetti") != std::string::npos) {
    static const engine::Color kColors[] = {{1.0f, 0.36f, 0.42f, 1}, {0.35f, 0.78f, 1.0f, 1}, {1.0f, 0.86f, 0.3f, 1},
                                    {0.5f, 0.9f, 0.45f, 1}};
    // `pick` stays below 1, so the index is 0 to 3: 0.5 gives 1.995 and the second colour.
    return {kColors[static_cast<int>(pick * 3.99f)], 900.0f, 420.0f};
  }
  return {{1.0f, 0.9f - 0.2f * pick, 0.45f, 1.0f}, 0.0f, 140.0f};
}

}  // namespace

float ParticleField::Random01() {
  // xorshift32: small, fast and ours.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits fit a float exactly, so the result can reach 0 but never 1. LookOf's colour
  // index relies on that. The state must not be zero, or xorshift would yield zero for ever.
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleField::Emit(Emitter& emitter, const engine::ParticleEffect& effect, int count) {
  const engine::GameObject& object = effect.gameObject();
  engine::Rect rect = object.WorldRect();
  engine::Vec2 center = engine::PointerInput::WorldToCanvas(rect.center);
  engine::Vec2 half = rect.size * (engine::World::kCanvasUnitsPerWorldUnit * 0.5f);
  for (int i = 0; i < count; ++i) {
    Look look = LookOf(effect.effect(), Random01());
    float angle = Random01() * 2.0f * std::numbers::pi_v<float>;
    float speed = look.speed * (0.4f + 0.6f * Random01());
    Particle p;
    // The 0.8 scales the offset alone, so particles start within the middle 80% of the rectangle.
    p.position = center + engine::Vec2{(Random01() * 2 - 1) * half.x, (Random01() * 2 - 1) * half.y} * 0.8f;
    // A look with gravity gets an upward kick first: confetti starts with 225 units per second
    // added.
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed + look.gravity * 0.25f};
    p.life = 0.5f + 0.5f * Random01();
    p.size = std::max(8.0f, std::min(half.x, half.y) * (0.15f + 0.15f * Random01()));
    p.color = look.color;
    emitter.particles.push_back(p);
  }
}

void ParticleField::Advance(const engine::World& world, float dt) {
  for (auto& [key, emitter] : emitters_) emitter.seen = false;
  world.ForEachInDrawOrder([&](engine::GameObject& object) {
    for (const auto& component : object.components()) {
      auto* effect = dynamic_cast<engine::ParticleEffect*>(component.get());
      if (!effect || !effect->isActiveAndEnabled()) continue;
      Emitter& emitter = emitters_[effect];
      // The key is only compared, never followed; the effect is reached through this handle, which
      // is tested before use.
      if (!emitter.effect) emitter.effect = effect;
      emitter.seen = true;
      bool playing = effect->isPlaying();
      // A start is a change from stopped to playing, or a clock that ran backwards, which catches
      // a restart between two frames.
      if (playing && (!emitter.wasPlaying || effect->time() < emitter.lastTime)) Emit(emitter, *effect, kBurst);
      if (playing) {
        // At 60 frames a second 0.4 is owed per frame: after three frames 1.2, so one particle is
        // emitted and 0.2 carried over.
        emitter.owed += kPerSecond * dt;
        int count = static_cast<int>(emitter.owed);
        emitter.owed -= static_cast<float>(count);
        Emit(emitter, *effect, count);
      }
      emitter.wasPlaying = playing;
      emitter.lastTime = effect->time();
    }
  });
  for (auto it = emitters_.begin(); it != emitters_.end();) {
    Emitter& emitter = it->second;
    // Gravity does not depend on `pick`, so any value serves here.
    float gravity = LookOf(emitter.effect ? emitter.effect->effect() : std::string(), 0).gravity;
    for (Particle& p : emitter.particles) {
      p.age += dt;
      p.velocity.y -= gravity * dt;
      // Drag as a power of dt leaves 40% of the speed after one second, whatever the frame rate.
      p.velocity = p.velocity * std::pow(0.4f, dt);
      p.position += p.velocity * dt;
    }
    // What remains has age below life, so the fade in EffectQuads stays above zero.
    std::erase_if(emitter.particles, [](const Particle& p) { return p.age >= p.life; });
    // An effect switched off or destroyed takes its particles with it.
    if (!emitter.seen || !emitter.effect) {
      it = emitters_.erase(it);
    } else {
      ++it;
    }
  }
}

// Looks up without creating an emitter. The reference is into the field's own storage, so use it
// before the next Advance.
const std::vector<ParticleField::Particle>& ParticleField::ParticlesOf(const engine::ParticleEffect& effect) const {
  static const std::vector<Particle> kNone;
  auto it = emitters_.find(&effect);
  return it == emitters_.end() ? kNone : it->second.particles;
}

std::size_t ParticleField::liveCount() const {
  std::size_t n = 0;
  for (const auto& [key, emitter] : emitters_) n += emitter.particles.size();
  return n;
}

}  // namespace tritile::platform
