#pragma once

#include <string>
#include <vector>

#include "engine/services/UriOpener.h"

namespace tritile::platform {

// Opens nothing; keeps every URI the game asked for, in order.
class RecordingUriOpener final : public engine::UriOpener {
 public:
  bool Open(std::string_view uri) override {
    opened_.emplace_back(uri);
    return true;
  }

  const std::vector<std::string>& opened() const { return opened_; }
  void ClearRecord() { opened_.clear(); }

 private:
  std::vector<std::string> opened_;
};

}  // namespace tritile::platform
