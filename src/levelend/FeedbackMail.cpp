/*
 * Builds a mailto URI with a prepared feedback text. Uri calls Body for the text and escapes it
 * together with the subject.
 */
#include "levelend/FeedbackMail.h"

#include <cctype>

namespace tritile {

std::string FeedbackMail::MyEscapeURL(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string form;
  for (const char c : text) {
    // isalnum needs a non-negative value, and bytes of UTF-8 text above 127 can be negative as
    // char.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
      form += c;
    } else if (c == ' ') {
      form += '+';
    } else {
      form += '%';
      // The high half of the byte comes first: '+' is 0x2B and becomes %2B.
      form += kHex[byte >> 4];
      form += kHex[byte & 0x0F];
    }
  }
  std::string escaped;
  // Any '+' left here stands for a space, since real ones were already encoded above.
  for (const char c : form) escaped += c == '+' ? std::string("%20") : std::string(1, c);
  return escaped;
}

std::string FeedbackMail::Body(const About& about) {
  std::string body = "My suggestion/feedback is";
  // Leaves empty lines for the player to write in.
  body += std::string(9, '\n');
  body += "Please do not delete the information below\n==========\nGame Version : ";
  body += about.version;
  body += "\nDevice Model : ";
  body += about.deviceModel;
  body += "\nOS Version : ";
  body += about.operatingSystem;
  body += "\nLang : ";
  body += about.language;
  body += "\n==========\nPlease do not delete the information above\n";
  return body;
}

std::string FeedbackMail::Uri(std::string_view address, std::string_view subject, const About& about) {
  return "mailto:" + std::string(address) + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(Body(about));
}

}  // namespace tritile
