/*
 * Writes each layer pair into both layers' rows, so a lookup reads just one.
 */
#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {

void LayerCollisionMatrix::SetLayersCollide(int a, int b, bool collide) {
  // An out-of-range layer has no row or bit here.
  if (!InRange(a) || !InRange(b)) return;
  auto ua = static_cast<std::size_t>(a);
  auto ub = static_cast<std::size_t>(b);
  if (collide) {
    rows_[ua] |= std::uint32_t{1} << ub;
    rows_[ub] |= std::uint32_t{1} << ua;
  } else {
    rows_[ua] &= ~(std::uint32_t{1} << ub);
    rows_[ub] &= ~(std::uint32_t{1} << ua);
  }
}

}  // namespace engine
