#pragma once

#include <string_view>

namespace engine {

// Hands a URI to the system: a web page to the browser, "mailto:" to the
// mail client, the game's store listing to the store.
class UriOpener {
 public:
  virtual ~UriOpener() = default;

  // True when the URI was handed over; false when it was refused (a scheme
  // the opener does not serve) or the system could not take it. It never
  // waits for the browser or the mail client.
  virtual bool Open(std::string_view uri) = 0;
};

}  // namespace engine
