#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/ParticleEffect.h"

namespace engine {
class World;
}  // namespace engine

namespace tritile::platform {

// The particles of every ParticleEffect on screen. The engine only says
// whether an effect plays; the look lives here: a burst when it starts,
// then a steady trickle while it plays, each particle drifting out of the
// effect's rectangle and fading. Live particles finish after a stop.
// Positions are canvas units. The jitter comes from a generator of our own,
// never from the game's random source, so drawing cannot change a game.
class ParticleField {
 public:
  struct Particle {
    engine::Vec2 position;
    engine::Vec2 velocity;
    float age = 0.0f;
    float life = 1.0f;
    float size = 16.0f;
    engine::Color color;
  };

  // Moves every effect on by dt: emits, ages, forgets effects gone.
  void Advance(const engine::World& world, float dt);
  // The particles of one effect, for drawing (empty when it has none).
  const std::vector<Particle>& ParticlesOf(const engine::ParticleEffect& effect) const;
  std::size_t liveCount() const;

 private:
  struct Emitter {
    engine::Handle<engine::ParticleEffect> effect;
    std::vector<Particle> particles;
    bool wasPlaying = false;
    float lastTime = 0.0f;
    float owed = 0.0f;  // fraction of a particle carried to the next frame
    bool seen = false;
  };

  void Emit(Emitter& emitter, const engine::ParticleEffect& effect, int count);
  float Random01();

  std::unordered_map<const engine::ParticleEffect*, Emitter> emitters_;
  std::uint32_t state_ = 0x9E3779B9u;
};

}  // namespace tritile::platform
