/*
 * Gives a save file and its SQLite companions a new shared name, by renaming them or by copying
 * them. Both entry points first ask FreeNameAside for a timestamped name beside the file, then
 * append each companion's own suffix to it, because SQLite finds a log by the name of its
 * database. The chosen path goes back to the caller.
 */
#include "platform/sqlite/UnreadableSaveFile.h"

#include <fmt/format.h>

#include <array>
#include <string>

namespace tritile::platform {

namespace {

constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

std::string TimeSuffix(std::time_t now) {
  // tm_year counts from 1900 and tm_mon from 0, hence the additions: a tm_mon of 2 prints as "03".
  std::tm local{};
  localtime_r(&now, &local);
  return fmt::format(".unreadable-{:04}{:02}{:02}-{:02}{:02}{:02}", local.tm_year + 1900,
                     local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

bool Taken(const std::filesystem::path& candidate) {
  // symlink_status looks at the link itself, so a dangling link also makes the name taken.
  if (std::filesystem::exists(std::filesystem::symlink_status(candidate))) return true;
  // A leftover companion is enough to refuse the name; otherwise the file set aside would be
  // paired with another database's log.
  for (const char* suffix : kCompanionSuffixes) {
    if (std::filesystem::exists(std::filesystem::symlink_status(candidate.string() + suffix))) {
      return true;
    }
  }
  return false;
}

std::filesystem::path FreeNameAside(const std::filesystem::path& file, std::time_t now) {
  const std::string base = file.string() + TimeSuffix(now);
  std::filesystem::path target = base;
  // The number is put on the base, not on the previous try, so the third try ends in "-3" and not
  // in "-2-3".
  for (int attempt = 2; Taken(target); ++attempt) target = fmt::format("{}-{}", base, attempt);
  return target;
}

}  // namespace

std::filesystem::path MoveUnreadableSaveAside(const std::filesystem::path& file, std::time_t now) {
  const std::filesystem::path target = FreeNameAside(file, now);
  std::filesystem::rename(file, target);
  for (const char* suffix : kCompanionSuffixes) {
    const std::filesystem::path companion = file.string() + suffix;
    if (std::filesystem::exists(std::filesystem::symlink_status(companion))) {
      std::filesystem::rename(companion, target.string() + suffix);
    }
  }
  return target;
}

std::filesystem::path CopySaveAside(const std::filesystem::path& file, std::time_t now) {
  const std::filesystem::path target = FreeNameAside(file, now);
  // copy_file without options throws when the target exists, so an earlier copy is not
  // overwritten.
  std::filesystem::copy_file(file, target);
  // The shared-memory index is rebuilt from the log; the log itself may
  // hold the newest commits.
  for (const char* suffix : {"-wal", "-journal"}) {
    const std::filesystem::path companion = file.string() + suffix;
    if (std::filesystem::exists(std::filesystem::symlink_status(companion))) {
      std::filesystem::copy_file(companion, target.string() + suffix);
    }
  }
  return target;
}

}  // namespace tritile::platform
