#pragma once

#include <string_view>

namespace tritile {

// Where the game's links lead: settings of the build, kept in this one
// place. The store listing is the desktop software centre's page of the
// game's application id.
struct StoreLinks {
  static constexpr std::string_view applicationId = "io.tritile.Tritile";
  static constexpr std::string_view storeListing = "appstream://io.tritile.Tritile";
  static constexpr std::string_view privacyPolicy = "https://tritile.example/privacy";
  static constexpr std::string_view termsOfUse = "https://tritile.example/terms";
  static constexpr std::string_view supportMail = "support@tritile.example";
  // The mail subject: the game's display name.
  static constexpr std::string_view displayName = "Tritile";
};

}  // namespace tritile
