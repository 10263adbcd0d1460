#pragma once

#include <ctime>
#include <filesystem>

namespace tritile::platform {

// A save file that cannot be read is never deleted: it is renamed to
// "<name>.unreadable-YYYYMMDD-HHMMSS" (local time, "-2", "-3" ... appended
// when that name is taken), and its "-wal", "-shm" and "-journal" companions
// follow it so that SQLite still sees them as one database. Returns the new
// path of the file; throws std::filesystem::filesystem_error.
std::filesystem::path MoveUnreadableSaveAside(const std::filesystem::path& file, std::time_t now);

// The same name, but the file and its log are copied and stay in place: for
// a save whose unreadable entries are about to be dropped from it.
std::filesystem::path CopySaveAside(const std::filesystem::path& file, std::time_t now);

}  // namespace tritile::platform
