#include "presentation/localization/StringTablesCache.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <system_error>

#include "presentation/localization/StringTableFile.h"

namespace tritile {

namespace {

// What tells one state of a table file from another; a file that can not
// be looked at has no stamp, and then nothing is taken from the cache.
struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type changed;
  bool operator==(const FileStamp&) const = default;
};

std::optional<std::vector<FileStamp>> StampsOf(const std::filesystem::path& contentRoot) {
  std::vector<FileStamp> stamps;
  stamps.reserve(StringTables::Catalog().size());
  for (const StringTables::Entry& entry : StringTables::Catalog()) {
    const std::filesystem::path file = contentRoot / StringTableFile::RelativePath(entry.name);
    std::error_code sizeError, timeError;
    FileStamp stamp{std::filesystem::file_size(file, sizeError), std::filesystem::last_write_time(file, timeError)};
    if (sizeError || timeError) return std::nullopt;
    stamps.push_back(stamp);
  }
  return stamps;
}

struct ReadTables {
  std::filesystem::path root;
  std::vector<FileStamp> stamps;
  // When the files were read, by the clock of their change times.
  std::filesystem::file_time_type readAt;
  std::shared_ptr<const StringTables> tables;
  std::vector<StringTableIssue> issues;
};

// A file system keeps change times only so finely (whole seconds on some,
// two on others): a file written again of the same size shortly before or
// after it was read can carry the stamp it had. Such a file is read again
// rather than trusted.
constexpr std::chrono::seconds kStampGrain{2};

bool Trusted(const ReadTables& read, const std::filesystem::path& root, const std::vector<FileStamp>& stamps) {
  if (read.root != root || read.stamps != stamps) return false;
  for (const FileStamp& stamp : stamps) {
    if (stamp.changed >= read.readAt - kStampGrain) return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<const StringTables> StringTablesCache::Load(const std::filesystem::path& contentRoot,
                                                           std::vector<StringTableIssue>& issues) {
  const std::optional<std::vector<FileStamp>> stamps = StampsOf(contentRoot);
  if (!stamps) return std::make_shared<const StringTables>(StringTables::Load(contentRoot, issues));
  static std::mutex guard;
  static std::optional<ReadTables> last;
  std::lock_guard lock(guard);
  if (!last || !Trusted(*last, contentRoot, *stamps)) {
    const std::filesystem::file_time_type readAt = std::filesystem::file_time_type::clock::now();
    std::vector<StringTableIssue> found;
    auto tables = std::make_shared<const StringTables>(StringTables::Load(contentRoot, found));
    last = ReadTables{contentRoot, *stamps, readAt, std::move(tables), std::move(found)};
  }
  issues.insert(issues.end(), last->issues.begin(), last->issues.end());
  return last->tables;
}

}  // namespace tritile
