#pragma once

#include <algorithm>
#include <cstdint>

namespace tritile::content {

// A straight-alpha colour in 0..1, the unit every painter speaks in. Kept
// apart from engine::Color because painters mix and shade inks constantly
// and want the helpers close at hand.
struct Ink {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static constexpr Ink Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            alpha};
  }
  static constexpr Ink Mix(Ink x, Ink y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  constexpr Ink WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Toward white or black by t, alpha kept: the shading steps of a bevel.
  constexpr Ink Lighter(float t) const { return Mix(*this, Ink{1, 1, 1, a}, t); }
  constexpr Ink Darker(float t) const { return Mix(*this, Ink{0, 0, 0, a}, t); }
  constexpr float Luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

}  // namespace tritile::content
