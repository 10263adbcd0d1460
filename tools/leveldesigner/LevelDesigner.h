#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "leveldesigner/DesignLayout.h"
#include "leveldesigner/DesignRandom.h"
#include "leveldesigner/DesignedTable.h"
#include "leveldesigner/LevelPlan.h"
#include "leveldesigner/Shape.h"

namespace leveldesigner {

// Draws the whole level table from one seed. Each level is planned first
// (tile count, layers, centre correction, pictures, from its place in the
// difficulty curve and the start button's look), then drawn from an outline
// and a way of stacking it; of many drafts the one nearest the plan wins.
// The same seed always gives the same bytes.
class LevelDesigner {
 public:
  static constexpr uint64_t defaultSeed = 0x7121e5eedULL;

  explicit LevelDesigner(uint64_t designSeed = defaultSeed) : seed(designSeed) {}

  DesignedTable Design();
  LevelPlan PlanFor(int level) const;

 private:
  enum class Stacking { pyramid, tower, terrace, motif, grow, cascade };
  struct Draft {
    Shape shape;
    Shape alternate;
    Stacking stacking = Stacking::pyramid;
    int bottomKind = 1;
    int layers = 3;
    float shrink = 0.5f;
    float drift = 0.0f;
    int sameKindAt = -1;
  };

  Draft RandomDraft(const LevelPlan& plan, DesignRandom& random) const;
  static DesignLayout Build(const Draft& draft, bool symmetric);
  static bool FixTileCount(DesignLayout& layout, bool symmetric);
  static DesignLayout HandDrawn(int level);
  int PicturesFor(const LevelPlan& plan, int tiles) const;

  uint64_t seed;
  std::set<int> halfRowLevels;
};

}  // namespace leveldesigner
