#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/sdl/SdlSession.h"

namespace tests {

// A parameterised suite whose tests draw with SDL's offscreen video driver:
// SDL is started once for the suite and shut down after its last test.
template <class Param>
class OffscreenSdlSuite : public ::testing::TestWithParam<Param> {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    sdl = tritile::platform::SdlSession::Start(true, error);
    ASSERT_NE(sdl, nullptr) << error;
  }
  static void TearDownTestSuite() { sdl.reset(); }

  inline static std::unique_ptr<tritile::platform::SdlSession> sdl;
};

}  // namespace tests
