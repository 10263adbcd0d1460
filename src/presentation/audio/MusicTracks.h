#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tritile {

// The background tracks the scenes give their MusicManager.
class MusicTracks {
 public:
  static constexpr std::array<std::string_view, 3> paths = {"Music/garden", "Music/teatime",
                                                            "Music/lanterns"};

  static std::vector<std::string> Songs() { return {paths.begin(), paths.end()}; }
};

}  // namespace tritile
