/*
 * Fills a save with starting values without touching keys it already holds. Values fixed in the
 * key catalogue come first, then those taken from the clock reading.
 */
#include "foundation/FirstStartValues.h"

#include <cstdint>

#include "foundation/DateTimeText.h"
#include "foundation/SaveKeys.h"

namespace tritile {

namespace {

// Presence decides, not the value, so a saved 0 is kept.
void WriteIfMissing(SaveStore& save, const IntKey& key, std::int32_t value) {
  if (!save.HasKey(key)) save.SetInt(key, value);
}

void WriteIfMissing(SaveStore& save, const TimeKey& key, std::int64_t value) {
  if (!save.HasKey(key)) save.SetInt(key, value);
}

void WriteIfMissing(SaveStore& save, const TextKey& key, std::string_view value) {
  if (!save.HasKey(key)) save.SetString(key, value);
}

}  // namespace

void FirstStartValues::WriteMissing(SaveStore& save, const ClockNow& now) {
  // Dereferencing is valid because the three lists hold only keys that have a first value.
  for (const IntKey& key : keys::FirstStartInts()) WriteIfMissing(save, key, *key.FirstValue());
  for (const TimeKey& key : keys::FirstStartTimes()) WriteIfMissing(save, key, *key.FirstValue());
  for (const TextKey& key : keys::FirstStartTexts()) WriteIfMissing(save, key, *key.FirstValue());

  // These three keys have no first value in the catalogue, so the loops above pass them by.
  WriteIfMissing(save, keys::userFirstOpenTimestamp, now.utcSeconds);
  WriteIfMissing(save, keys::LastOpenDate, FormatDate(now.local));
  WriteIfMissing(save, keys::GoldBrickDateTime, FormatDateTime(now.local));
}

}  // namespace tritile
