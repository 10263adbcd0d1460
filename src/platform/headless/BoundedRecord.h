#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace tritile::platform {

// Appends to a record that keeps its latest entries only, so a headless run
// as long as a sweep of every level stays the same size. Once the record
// holds 2 * keep entries the oldest half goes at once, which keeps each
// append cheap.
template <class T>
void AppendBounded(std::vector<T>& record, T entry, std::size_t keep) {
  if (record.size() >= 2 * keep) {
    record.erase(record.begin(), record.end() - static_cast<std::ptrdiff_t>(keep));
  }
  record.push_back(std::move(entry));
}

}  // namespace tritile::platform
