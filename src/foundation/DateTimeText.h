#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/CivilTime.h"

namespace tritile {

// The text forms of dates kept in the save. They are fixed, never taken
// from the machine's locale, so a save reads back the same everywhere.

// "MM/dd/yyyy", e.g. "12/23/2026" ("LastOpenDate").
std::string FormatDate(const engine::CivilTime& time);

// "MM/dd/yyyy HH:mm:ss" with a 24-hour clock, e.g. "12/23/2026 18:05:09"
// ("GoldBrickDateTime").
std::string FormatDateTime(const engine::CivilTime& time);

// Reads the form written by FormatDateTime. Anything else, including a
// date that does not exist, gives nothing; the weekday is filled in.
std::optional<engine::CivilTime> ParseDateTime(std::string_view text);

}  // namespace tritile
