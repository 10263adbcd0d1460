/*
 * Hands out pointers to the member services, so bundles from repeated calls share one state.
 */
#include "platform/headless/HeadlessServices.h"

namespace tritile::platform {

engine::Services HeadlessServices::services() {
  engine::Services bundle;
  bundle.store = &store;
  bundle.random = &random;
  bundle.clock = &clock;
  bundle.device = &device;
  bundle.effects = &effects;
  bundle.music = &music;
  bundle.ads = &ads;
  bundle.analytics = &analytics;
  bundle.uris = &uris;
  bundle.log = &log;
  return bundle;
}

// The store, the opened URIs and the debug log keep their contents.
void HeadlessServices::ClearPlayRecords() {
  effects.ClearRecord();
  music.ClearRecord();
  analytics.ClearRecord();
}

}  // namespace tritile::platform
