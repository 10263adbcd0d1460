/*
 * Builds, combines and inverts the 2D transforms of the scene tree, taking and giving angles in
 * degrees.
 */
#include "engine/Math.h"

#include <numbers>

namespace engine {

Vec2 Vec2::MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
  Vec2 delta = target - current;
  float distance = delta.Length();
  // The zero test matters for a negative maxDelta, where the division below would be 0 / 0.
  if (distance <= maxDelta || distance == 0.0f) return target;
  return current + delta / distance * maxDelta;
}

Affine2 Affine2::Compose(Vec2 translation, float rotationDegrees, Vec2 scale) {
  float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
  float cosR = std::cos(radians);
  float sinR = std::sin(radians);
  return {cosR * scale.x, sinR * scale.x, -sinR * scale.y, cosR * scale.y, translation.x, translation.y};
}

Affine2 Affine2::operator*(const Affine2& o) const {
  // The right-hand transform acts first, so parent * local maps local points outward.
  return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d,        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
  float det = a * d - b * c;
  // A zero scale on either axis cannot be undone; the identity comes back.
  if (det == 0.0f) return {};
  float inv = 1.0f / det;
  Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  // Scale 2 with tx 10 inverts to scale 0.5 with tx -5.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

float Affine2::RotationDegrees() const {
  return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace engine
