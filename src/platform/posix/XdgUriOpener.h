#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/UriOpener.h"

namespace tritile::platform {

// Opens URIs with the desktop's handler program (xdg-open), started with an
// argument vector and never through a shell, so no character of a URI is
// ever interpreted.
//
// Only these schemes are handed over: http and https (web pages), mailto
// (the feedback mail) and appstream (the desktop's software centre, our
// store listing: "appstream://<application id>"). Anything else is refused,
// among them every text that starts with "-" and could pass as an option of
// the handler, and file: or custom schemes that would open local programs.
// A URI that holds a space or a control character is refused too: a valid
// URI escapes them.
//
// Open does not wait for the handler; finished handlers are reaped at the
// next Open and when the opener goes away.
class XdgUriOpener final : public engine::UriOpener {
 public:
  explicit XdgUriOpener(std::string program = "xdg-open");
  ~XdgUriOpener() override;
  XdgUriOpener(const XdgUriOpener&) = delete;
  XdgUriOpener& operator=(const XdgUriOpener&) = delete;

  bool Open(std::string_view uri) override;

  static bool IsAllowed(std::string_view uri);
  // Waits until every handler started so far has ended.
  void WaitForHandlers();

 private:
  void ReapFinishedHandlers();

  std::string program_;
  std::vector<pid_t> handlers_;
};

}  // namespace tritile::platform
