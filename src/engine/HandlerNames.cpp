#include "engine/HandlerNames.h"

#include <mutex>
#include <string>
#include <unordered_set>

namespace engine {

std::string_view HandlerNames::Intern(std::string_view name) {
  // Both outlive every static object that may still register a handler at exit.
  static auto* guard = new std::mutex;
  static auto* names = new std::unordered_set<std::string>;
  std::lock_guard lock(*guard);
  // The set's nodes never move, so the views stay valid as it grows.
  return *names->emplace(name).first;
}

}  // namespace engine
