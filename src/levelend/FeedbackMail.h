#pragma once

#include <string>
#include <string_view>

namespace tritile {

// The feedback mail's "mailto:" URI. Every text in it is escaped, so
// nothing the device reports (model, system, language) can end the subject
// or body early or add a header of its own.
class FeedbackMail {
 public:
  struct About {
    std::string_view version;
    std::string_view deviceModel;
    std::string_view operatingSystem;
    std::string_view language;
  };

  // Form encoding (letters, digits and "-_.~" stay, a space becomes "+",
  // every other byte %XX), then every "+" becomes "%20": a space arrives as
  // a space and a "+" of the text as "%2B", never as a space.
  static std::string MyEscapeURL(std::string_view text);
  static std::string Body(const About& about);
  static std::string Uri(std::string_view address, std::string_view subject, const About& about);
};

}  // namespace tritile
