/*
 * Finds the first reason a file cannot be used, going from its type to its size to a trial
 * opening.
 */
#include "foundation/DataFileProblem.h"

#include <fstream>
#include <system_error>

namespace tritile {

std::optional<std::string> DataFileProblem(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (status.type() == std::filesystem::file_type::not_found) return "missing";
  if (status.type() == std::filesystem::file_type::directory) return "is a folder, not a file";
  // Only a regular file is asked for its size; if that query fails, the trial opening below
  // decides.
  if (std::filesystem::is_regular_file(status) && std::filesystem::file_size(file, error) == 0 &&
      !error) {
    return "empty";
  }
  if (!std::ifstream(file, std::ios::binary)) return "cannot be read";
  return std::nullopt;
}

}  // namespace tritile
