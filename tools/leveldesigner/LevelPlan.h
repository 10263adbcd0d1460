#pragma once

#include "leveldesigner/StartButtonLook.h"

namespace leveldesigner {

// What the designer aims at for one level before drawing it.
struct LevelPlan {
  int level = 0;
  StartButtonLook look = StartButtonLook::normal;
  bool breather = false;  // the level right after a hard one
  int targetTiles = 0;
  int minTiles = 27;
  int maxTiles = 252;
  int targetLayers = 2;
  int minLayers = 2;
  int maxLayers = 15;
  float correction = 0.0f;
  bool symmetric = true;
  bool sameKindPair = false;  // one pair of neighbouring layers of one kind
  int pictures = 3;           // before the fit to the drawn tile count
};

}  // namespace leveldesigner
