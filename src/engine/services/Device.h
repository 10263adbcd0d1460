#pragma once

#include <string>

namespace engine {

// What the game may ask about the machine it runs on.
class Device {
 public:
  virtual ~Device() = default;

  // The system language as an English name with the words run together:
  // "English", "ChineseSimplified", "ChineseTraditional", "Japanese",
  // "Korean", "French", "Russian", "Spanish", "German", "Portuguese",
  // "Italian", "Dutch", "Vietnamese", "SerboCroatian", ... and "Unknown"
  // for a language the platform cannot name. Chinese always comes with its
  // written form. Texts choose their row from this name, and the feedback
  // mail quotes it as it is.
  virtual std::string SystemLanguage() const = 0;
  // Free texts for the feedback mail; never empty.
  virtual std::string DeviceModel() const = 0;
  virtual std::string OperatingSystem() const = 0;
  // Whether a network that may reach the internet is up right now. Cheap
  // enough to ask before every advertisement request.
  virtual bool IsInternetReachable() const = 0;
};

}  // namespace engine
