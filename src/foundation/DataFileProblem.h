#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tritile {

// Why a data file of the game's content cannot be read at all, in the same
// words for every file: "missing", "is a folder, not a file", "empty" or
// "cannot be read"; nothing when it can be opened. Every reader asks this
// first, so a missing file is never reported as a bad header or as a
// thousand empty entries.
std::optional<std::string> DataFileProblem(const std::filesystem::path& file);

}  // namespace tritile
