/*
 * Designs the whole level table from a seed by drawing random layouts and keeping the best one
 * that meets each level's limits. Design first settles which levels sit half a row low, because
 * PlanFor reads that set, and then takes the levels in order. For each, PlanFor sets the targets,
 * RandomDraft draws the parameters, Build turns them into layers and FixTileCount repairs the
 * total. Duplicates, the previous shape and the running tile tallies carry over from level to
 * level, so a change to one level can alter later ones. The number and order of random draws also
 * shape the result.
 */
#include "leveldesigner/LevelDesigner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/services/ShuffleList.h"
#include "level/LevelLayoutDecoder.h"
#include "leveldesigner/FixedLevelData.h"
#include "leveldesigner/LayoutMetrics.h"
#include "leveldesigner/SpecialTileQuota.h"

namespace leveldesigner {
namespace {

constexpr int levelCount = tritile::LevelTable::levelCount;
constexpr int pictureCeiling = 12;  // the smallest tile theme holds 12 pictures

// If the limits cross, `low` wins.
int Clamp(int value, int low, int high) { return std::max(low, std::min(high, value)); }

}  // namespace

LevelPlan LevelDesigner::PlanFor(int level) const {
  // Each level gets its own generator, so its plan does not depend on how many numbers other
  // levels used up.
  DesignRandom random(seed ^ (static_cast<uint64_t>(level) * 0x9E3779B97F4A7C15ull));
  LevelPlan plan;
  plan.level = level;
  plan.look = LookOfLevel(level);
  // A breather is a normal level straight after a hard or super hard one; it gets fewer tiles.
  plan.breather = level > 20 && plan.look == StartButtonLook::normal &&
                  LookOfLevel(level - 1) != StartButtonLook::normal;
  bool fixed = false;
  plan.correction = FixedLevelData::Correction(level, fixed);
  // A fixed correction takes precedence over the half-row set.
  if (!fixed && halfRowLevels.count(level)) plan.correction = 0.5f;
  plan.sameKindPair = FixedLevelData::HasSameKindPair(level);
  // The first 30 levels are symmetric without using a random number; later ones are asymmetric
  // about one time in seven.
  plan.symmetric = level <= 30 || !random.Chance(0.14f);
  const float hardScale = plan.look == StartButtonLook::hard ? 1.3f
                          : plan.look == StartButtonLook::superHard ? 1.55f
                          : plan.breather ? 0.8f
                                          : 1.0f;
  const int hardLayers = plan.look == StartButtonLook::hard ? 2
                         : plan.look == StartButtonLook::superHard ? 4
                         : plan.breather ? -1
                                         : 0;
  if (level <= 10) {
    // Int leaves out its upper bound, so the spread is -2 to +2: level 1 aims for 25 to 29 tiles,
    // level 10 for 61 to 65. The look does not affect these early levels.
    plan.targetTiles = 27 + (level - 1) * 4 + random.Int(-2, 3);
    plan.minTiles = 27;
    plan.maxTiles = 66;
    plan.targetLayers = level <= 3 ? 2 : level <= 7 ? 3 : 4;
    plan.maxLayers = 4;
    plan.pictures = 3 + (level - 1) / 3;
  } else if (level <= 50) {
    const float base = 56.0f + static_cast<float>(level - 11) * 1.0f;
    plan.targetTiles = static_cast<int>(base * hardScale * random.Real(0.92f, 1.08f));
    plan.minTiles = 48;
    plan.maxTiles = 114;
    // Integer division drops a breather's -1 to 0, so here it loses no layer. A super hard level
    // 40 gets 3 + 1 + 2 plus -1 or 0, capped at 5.
    plan.targetLayers = Clamp(3 + (level > 30) + hardLayers / 2 + random.Int(-1, 1), 2, 5);
    plan.maxLayers = 5;
    plan.pictures = 5 + (level > 30) + (plan.look != StartButtonLook::normal);
  } else {
    const float far = static_cast<float>(level - 50);
    // Climbs quickly at first and then flattens, staying below 102: level 350 has far = 300 and a
    // base of 88.5, level 1600 about 97.6.
    const float base = 75.0f + 27.0f * far / (far + 300.0f);
    // Within a run of ten the pressure builds towards the hard levels.
    const float wave = 0.9f + 0.025f * static_cast<float>(level % 10);
    // The wave runs from 0.9 at levels ending in 0 to 1.125 at those ending in 9. Hard levels and
    // breathers use their own scale instead.
    const float scale = plan.look == StartButtonLook::normal && !plan.breather ? wave : hardScale;
    plan.targetTiles = static_cast<int>(base * scale * random.Real(0.88f, 1.12f));
    plan.minTiles = 36;
    plan.targetLayers = Clamp(3 + static_cast<int>(3.0f * far / (far + 500.0f) + 0.5f) + hardLayers +
                                  random.Int(-1, 2),
                              2, 15);
    plan.pictures = Clamp(static_cast<int>(5.5f + 4.5f * far / (far + 300.0f)) +
                              (plan.look == StartButtonLook::hard) +
                              2 * (plan.look == StartButtonLook::superHard) - plan.breather +
                              random.Int(-1, 2),
                          3, pictureCeiling);
  }
  if (std::fabs(plan.correction) >= 1.0f) {
    // A layout that sits high or low is a staircase: each layer steps half a
    // row, so the number of layers follows from how far it has to reach.
    plan.targetLayers = Clamp(static_cast<int>(std::fabs(plan.correction) * 4.0f) + 1, 2, 15);
    plan.minLayers = std::max(2, plan.targetLayers - 3);
  }
  return plan;
}

LevelDesigner::Draft LevelDesigner::RandomDraft(const LevelPlan& plan, DesignRandom& random) const {
  static constexpr std::array<ShapeKind, 18> symmetricKinds = {
      ShapeKind::block,   ShapeKind::diamond, ShapeKind::oval,    ShapeKind::ring,
      ShapeKind::heart,   ShapeKind::plus,    ShapeKind::saltire, ShapeKind::hourglass,
      ShapeKind::pyramid, ShapeKind::vee,     ShapeKind::bridge,  ShapeKind::towers,
      ShapeKind::stripes, ShapeKind::checker, ShapeKind::wings,   ShapeKind::crown,
      ShapeKind::frame,   ShapeKind::letter};
  static constexpr std::array<ShapeKind, 4> asymmetricKinds = {ShapeKind::zigzag, ShapeKind::wedge,
                                                               ShapeKind::hook, ShapeKind::letterAsym};
  Draft draft;
  const auto pick = [&](Shape& shape) {
    // Int excludes its upper bound, so the array size can be passed as it is.
    shape.kind = plan.symmetric ? symmetricKinds[random.Int(0, symmetricKinds.size())]
                                : asymmetricKinds[random.Int(0, asymmetricKinds.size())];
    shape.halfWidth = random.Real(1.4f, 3.6f);
    shape.halfHeight = random.Real(1.2f, 4.2f);
    shape.thickness = random.Real(0.6f, 1.6f);
    shape.glyph = random.Int(0, 1000);
    if (shape.kind == ShapeKind::letter || shape.kind == ShapeKind::letterAsym) {
      shape.halfWidth = random.Real(2.4f, 3.4f);
      shape.halfHeight = random.Real(3.2f, 4.1f);
    }
    shape.centreV = 4.33f + random.Real(-0.7f, 0.7f);
  };
  pick(draft.shape);
  pick(draft.alternate);
  // The alternate keeps its own kind, thickness and glyph but takes the main shape's size and
  // centre, so the layers of a motif stack line up.
  draft.alternate.halfWidth = draft.shape.halfWidth;
  draft.alternate.halfHeight = draft.shape.halfHeight;
  draft.alternate.centreV = draft.shape.centreV;
  // Kind-1 layers are a column wider, so most levels start on them.
  draft.bottomKind = random.Chance(0.7f) ? 1 : 3;
  draft.layers = Clamp(plan.targetLayers + random.Int(-1, 2), plan.minLayers, plan.maxLayers);
  draft.shrink = random.Real(0.25f, 0.75f);
  const int style = random.Int(0, 100);
  draft.stacking = style < 35   ? Stacking::pyramid
                   : style < 52 ? Stacking::tower
                   : style < 67 ? Stacking::terrace
                   : style < 85 ? Stacking::motif
                                : Stacking::grow;
  // A correction of +0.5 is left to the branch below: it gets no forced drift, and the centring
  // test in Design picks out the drafts that suit it.
  if (plan.correction <= -0.5f || plan.correction >= 1.0f) {
    const float sign = plan.correction < 0 ? -1.0f : 1.0f;
    if (std::fabs(plan.correction) >= 1.0f) {
      draft.stacking = Stacking::cascade;
      draft.layers = Clamp(plan.targetLayers + random.Int(-1, 2), plan.minLayers, plan.maxLayers);
      draft.shape.halfHeight = random.Real(0.4f, 1.6f);
      draft.drift = sign * random.Real(0.42f, 0.55f);
      const float reach = std::fabs(draft.drift) * static_cast<float>(draft.layers - 1);
      // Room is what remains of the board's height after the climb and the shape itself. With
      // drift 0.5, 11 layers and half height 1, reach is 5 and room 1.4, so the start lies between
      // 1.1 and 2.5. A downward staircase mirrors this and starts between 7.57 and 6.17.
      const float room = 8.4f - reach - 2.0f * draft.shape.halfHeight;
      const float start = 0.1f + draft.shape.halfHeight + random.Real(0.0f, std::max(0.0f, room));
      draft.shape.centreV = sign > 0 ? start : 8.57f - (start - 0.1f);
    } else {
      draft.drift = sign * random.Real(0.15f, 0.5f);
    }
  } else if (random.Chance(0.25f)) {
    draft.drift = random.Chance(0.5f) ? 0.25f : -0.25f;
  }
  // Layer 0 has nothing below to match, so the index starts at 1; with two layers it has to be 1.
  if (plan.sameKindPair) draft.sameKindAt = random.Int(1, std::max(2, draft.layers));
  return draft;
}

DesignLayout LevelDesigner::Build(const Draft& draft, bool symmetric) {
  DesignLayout layout;
  float inset = 0.0f;
  for (int k = 0; k < draft.layers; ++k) {
    int kind = draft.bottomKind;
    if (k > 0) {
      const int below = layout.layers.back().Kind();
      // Kinds alternate between 1 and 3, except at the one layer that repeats the kind beneath it.
      kind = k == draft.sameKindAt ? below : (below == 1 ? 3 : 1);
    }
    // Every case sets the inset afresh, so the extra 0.6 added below does not build up from layer
    // to layer. With shrink 0.5, layer index 3 is inset by 1.5 in a pyramid, 1.0 in a terrace and
    // 0.75 in a motif, and widened by 0.75 when growing.
    switch (draft.stacking) {
      case Stacking::pyramid:
        inset = static_cast<float>(k) * draft.shrink;
        break;
      case Stacking::terrace:
        inset = static_cast<float>(k / 2) * draft.shrink * 2.0f;
        break;
      case Stacking::motif:
        inset = static_cast<float>(k) * draft.shrink * 0.5f;
        break;
      case Stacking::grow:
        inset = -static_cast<float>(k) * draft.shrink * 0.5f;
        break;
      default:
        inset = 0.0f;
        break;
    }
    // A layer of the same kind only reads as a step when it is smaller.
    if (draft.sameKindAt >= 0 && k >= draft.sameKindAt) inset += 0.6f;
    Shape shape = draft.stacking == Stacking::motif && k % 2 == 1 ? draft.alternate : draft.shape;
    shape.centreV += draft.drift * static_cast<float>(k);
    LayerGrid grid(kind);
    for (int column = 0; column < BoardGeometry::columns; ++column) {
      if (!BoardGeometry::ColumnFits(kind, column)) continue;
      // A column without a mirror partner would break the symmetry, so it stays empty.
      if (symmetric && BoardGeometry::MirrorColumn(kind, column) < 0) continue;
      for (int row = 0; row < BoardGeometry::rows; ++row) {
        if (!shape.Contains(inset, BoardGeometry::U(kind, column), BoardGeometry::V(kind, row))) {
          continue;
        }
        // A tile needs at least one tile of the layer below under it. This also keeps a growing or
        // drifting stack from spreading into empty space.
        if (k > 0 && grid.SupportFrom(layout.layers.back(), column, row) == 0) continue;
        grid.Set(column, row);
      }
    }
    // The stack ends at the first layer with fewer than two tiles, so it can be shorter than the
    // draft asked for. Design therefore checks the real layer count again.
    if (grid.Count() < 2) break;
    layout.layers.push_back(grid);
  }
  return layout;
}

// Brings the tile count to a multiple of three by editing the top layer only
// (nothing rests on it): a mirrored pair counts two, a tile on the centre
// line one. Removes the loosest tiles, adds where the layer is densest.
bool LevelDesigner::FixTileCount(DesignLayout& layout, bool symmetric) {
  // Two layers are needed, since an added tile is tested for support against the layer under the
  // top one.
  if (layout.layers.size() < 2) return false;
  struct Move {
    std::vector<std::pair<int, int>> cells;
    bool add = false;
    bool settles = false;
    int score = 0;
  };
  for (int round = 0; round < 4 && layout.TileCount() % 3 != 0; ++round) {
    LayerGrid& top = layout.layers.back();
    const LayerGrid& below = layout.layers[layout.layers.size() - 2];
    const int remainder = layout.TileCount() % 3;
    std::vector<Move> moves;
    for (int column = 0; column < BoardGeometry::columns; ++column) {
      if (!BoardGeometry::ColumnFits(top.Kind(), column)) continue;
      const int mirror = symmetric ? BoardGeometry::MirrorColumn(top.Kind(), column) : column;
      // Visits each mirrored pair once, from its left column; a column that mirrors itself gives a
      // single tile.
      if (mirror < 0 || mirror < column) continue;
      for (int row = 0; row < BoardGeometry::rows; ++row) {
        Move move;
        move.cells = {{column, row}};
        if (mirror != column) move.cells.push_back({mirror, row});
        move.add = !top.Has(column, row);
        if (move.add && top.SupportFrom(below, column, row) == 0) continue;
        const int size = static_cast<int>(move.cells.size());
        // Removal adds 3 - size instead of subtracting, to keep the sum from going negative. With
        // remainder 1, adding a pair or removing a single tile settles the count; with remainder
        // 2, adding a single or removing a pair does.
        move.settles = (remainder + (move.add ? size : 3 - size)) % 3 == 0;
        const int neighbours = top.Neighbours(column, row);
        // The 100 puts any settling move ahead of the rest, whose scores stay far below it. On a
        // tie max_element keeps the first move found, so the choice is repeatable.
        move.score = (move.settles ? 100 : 0) +
                     (move.add ? neighbours * 2 + top.SupportFrom(below, column, row) : 9 - neighbours * 2);
        moves.push_back(move);
      }
    }
    if (moves.empty()) return false;
    const auto best = std::max_element(moves.begin(), moves.end(), [](const Move& a, const Move& b) {
      return a.score < b.score;
    });
    for (const auto& [column, row] : best->cells) top.Set(column, row, best->add);
    // Once emptied, the top layer is dropped and the next round edits the layer beneath. `top` and
    // `below` are fetched again each round because this removal invalidates `top`.
    if (top.Empty()) layout.layers.pop_back();
    if (layout.layers.size() < 2) return false;
  }
  return layout.TileCount() % 3 == 0 && layout.layers.size() >= 2;
}

int LevelDesigner::PicturesFor(const LevelPlan& plan, int tiles) const {
  // Each picture needs at least three tiles, so 27 tiles allow no more than 9. The count then
  // drops until the special tiles fit as well, but not below 3.
  int pictures = std::min(plan.pictures, std::min(pictureCeiling, tiles / 3));
  while (pictures > 3 && !SpecialTileQuota::PicturesFit(plan.level, tiles, pictures)) --pictures;
  return pictures;
}

DesignedTable LevelDesigner::Design() {
  DesignedTable table;
  // Choose which levels sit half a row low: the hand-picked ones, then an
  // even spread drawn from the seed over the levels still free.
  halfRowLevels.clear();
  const std::vector<int>& firstHalfRowLevels = FixedLevelData::FirstHalfRowLevels();
  halfRowLevels.insert(firstHalfRowLevels.begin(), firstHalfRowLevels.end());
  std::vector<int> free;
  for (int level = firstHalfRowLevels.back() + 1; level <= levelCount - 2; ++level) {
    // Levels with a correction of their own and hand-drawn levels are left out, since neither can
    // take a drawn half-row correction.
    bool fixed = false;
    FixedLevelData::Correction(level, fixed);
    if (!fixed && !FixedLevelData::HandDrawnRow(level)) free.push_back(level);
  }
  DesignRandom picker(seed);
  engine::ShuffleList(free, picker);
  // Keeps the first 702 of the shuffled levels. The list must be at least that long, as resize
  // would otherwise fill it up with level 0.
  free.resize(FixedLevelData::halfRowLevelCount - firstHalfRowLevels.size());
  halfRowLevels.insert(free.begin(), free.end());

  long kindOneTiles = 0, kindThreeTiles = 0;
  std::set<std::string> used;
  const char* previousShape = "";
  for (int level = 1; level <= levelCount; ++level) {
    const LevelPlan plan = PlanFor(level);
    std::string text;
    const char* shapeName = "hand-drawn";
    // Levels drawn by hand skip the search, but still take their correction and picture count from
    // the plan.
    if (FixedLevelData::HandDrawnRow(level)) {
      text = FixedLevelData::HandDrawnRow(level);
    } else if (level == 321) {
      text = HandDrawn(level).ToText();
      shapeName = "great hall";
    } else {
      DesignRandom random(seed + static_cast<uint64_t>(level) * 0xD1B54A32D192ED03ull);
      double bestScore = 1e9;
      double bestFit = 1e9;
      // At least 10 drafts are tried, then the search stops once one fits to within 0.15. After
      // 200 it settles for the best so far, and it goes on to 2000 only while nothing has been
      // accepted.
      for (int attempt = 0; attempt < 2000 && (bestFit > 0.15 || attempt < 10) && (attempt < 200 || text.empty()); ++attempt) {
        const Draft draft = RandomDraft(plan, random);
        DesignLayout layout = Build(draft, plan.symmetric);
        if (!FixTileCount(layout, plan.symmetric)) continue;
        const int tiles = layout.TileCount();
        const int layers = static_cast<int>(layout.layers.size());
        if (tiles < plan.minTiles || tiles > plan.maxTiles) continue;
        if (layers < plan.minLayers || layers > plan.maxLayers) continue;
        // Build may stop before it reaches the repeated layer, so this confirms that the pair
        // really is in the layout, or is absent where none is planned.
        if (plan.sameKindPair != (draft.sameKindAt > 0 && draft.sameKindAt < layers)) continue;
        if (std::fabs(LayoutMetrics::CentringOffset(layout.ToCells()) - plan.correction) >
            LayoutMetrics::centringTolerance) {
          continue;
        }
        std::string candidate = layout.ToText();
        if (used.count(candidate)) continue;
        // A miss of 8 tiles on a target of 80 costs 0.1 and each layer off target 0.12. Repeating
        // the previous level's shape costs another 0.25.
        double score = std::fabs(tiles - plan.targetTiles) / static_cast<double>(plan.targetTiles) +
                       0.12 * std::abs(layers - plan.targetLayers);
        if (std::string(draft.shape.Name()) == previousShape) score += 0.25;
        // Taken before the tile balance is added, so that penalty affects which draft wins but not
        // when the search may stop.
        const double fit = score;
        int kindThree = 0;
        for (const LayerGrid& layer : layout.layers) kindThree += layer.Kind() == 3 ? layer.Count() : 0;
        // Kind-1 layers hold a column more; leaning on them while the table
        // runs short of them keeps the boards full.
        if (kindOneTiles * 100 < (kindOneTiles + kindThreeTiles) * 52) score += 0.8 * kindThree / tiles;
        bestFit = std::min(bestFit, fit);
        if (score < bestScore) {
          bestScore = score;
          text = std::move(candidate);
          shapeName = draft.shape.Name();
        }
      }
      if (text.empty()) throw std::runtime_error("no layout fits level " + std::to_string(level));
    }
    // Reads the text back through the decoder, so hand-drawn and generated levels are counted
    // alike and an unreadable text stops the design with an error.
    const tritile::DecodedLevel decoded = tritile::LevelLayoutDecoder::Decode(level, text);
    used.insert(text);
    for (int layer = 1; layer <= tritile::DecodedLevel::maxLayers; ++layer) {
      for (int cord : decoded.LayerCords(layer)) (cord / 100 == 1 ? kindOneTiles : kindThreeTiles) += 1;
    }
    previousShape = shapeName;
    const int tiles = decoded.totalTileCount;
    table.levels.SetLevel(level, text, plan.correction);
    table.tileTypes.tileTypesOfEachLevel[level] = PicturesFor(plan, tiles);
    table.shapeNames[level] = shapeName;
  }
  return table;
}

// Level 321 is the largest of all: a great hall of four full floors that
// fills the board, 255 tiles.
DesignLayout LevelDesigner::HandDrawn(int) {
  DesignLayout layout;
  // Each entry is a kind with its first and last row, both included, so the floors are 8, 8, 9 and
  // 9 rows deep. FixTileCount is not run on this level, so any change here must keep the total a
  // multiple of three.
  const std::array<std::pair<int, std::pair<int, int>>, 4> floors = {
      {{1, {1, 8}}, {3, {0, 7}}, {1, {0, 8}}, {3, {0, 8}}}};
  for (const auto& [kind, rows] : floors) {
    LayerGrid grid(kind);
    for (int column = 0; column < BoardGeometry::columns; ++column) {
      if (!BoardGeometry::ColumnFits(kind, column)) continue;
      for (int row = rows.first; row <= rows.second; ++row) grid.Set(column, row);
    }
    layout.layers.push_back(grid);
  }
  return layout;
}

}  // namespace leveldesigner
