/*
 * Checks how the window's renderer is chosen, from the cheapest evidence to the dearest: a forced
 * kind, the device files, and last the name OpenGL reports. The device tests build a fake /dev in
 * a temporary folder, so the machine's own devices have no say. A choice is begun with an optional
 * forced kind and that folder, then decided, and its reason is read after that.
 */
#include "platform/sdl/RendererChoice.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace tritile::platform {
namespace {

TEST(RendererChoiceTest, SoftwareRasterisersAreToldFromGpusByTheirNames) {
  const struct {
    const char* glRenderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Google SwiftShader", true},
      {"D3D12 (Microsoft Basic Render Driver)", true},
      // A GPU's driver may name the compiler it was built with.
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.7, DRM 3.49, 6.1.0-13-amd64)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"virgl (AMD Radeon RX 6600)", false},
  };
  for (const auto& c : cases) EXPECT_EQ(RendererChoice::IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

// Makes an empty file together with its parent folders, because a name such as dri/renderD128 lies
// one level below the fake /dev.
void Touch(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream{file};
}

TEST(RendererChoiceTest, AGpuIsARenderNodeACardOrNvidiasDevice) {
  const struct {
    const char* device;  // under the fake /dev; null: none
    bool gpu;
  } cases[] = {
      {nullptr, false},
      {"dri/by-path/platform-simple-framebuffer.0-card", false},
      {"dri/renderD128", true},
      {"dri/card0", true},
      {"nvidia0", true},
      {"null", false},
  };
  for (const auto& c : cases) {
    // Each row gets a fresh folder, so a device left by one row cannot make the next one pass.
    tests::TempFolder dev;
    if (c.device) Touch(dev.path() / c.device);
    EXPECT_EQ(RendererChoice::GpuDevicePresent(dev.path()), c.gpu) << (c.device ? c.device : "nothing");
  }
}

TEST(RendererChoiceTest, AForcedKindIsTakenAndNoGpuMeansSoftwareWithoutAsking) {
  tests::TempFolder noGpu;
  // The folder is empty, so getting accelerated back shows that a forced kind outranks the device
  // check.
  for (RendererKind forced : {RendererKind::software, RendererKind::accelerated}) {
    RendererChoice choice = RendererChoice::Begin(forced, noGpu.path());
    EXPECT_EQ(choice.Decide(), forced);
    EXPECT_EQ(choice.reason(), "forced");
  }
  RendererChoice choice = RendererChoice::Begin(std::nullopt, noGpu.path());
  EXPECT_EQ(choice.Decide(), RendererKind::software);
  EXPECT_EQ(choice.reason(), "no GPU device");
  EXPECT_EQ(choice.Decide(), RendererKind::software) << "the same answer again";
}

// With a GPU device in sight, OpenGL itself is asked (in a child process).
// The offscreen video driver's OpenGL here is Mesa's software rasteriser,
// so the answer must be software, whatever the device list says.
TEST(RendererChoiceTest, WithAGpuDeviceTheProbeAsksOpenGLAndASoftwareRasteriserLoses) {
  // Set before the choice begins, so that the child process can inherit it. The 1 replaces a value
  // already in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  tests::TempFolder dev;
  Touch(dev.path() / "dri/renderD128");
  RendererChoice choice = RendererChoice::Begin(std::nullopt, dev.path());
  const RendererKind kind = choice.Decide();
  if (choice.reason() == "OpenGL did not answer") GTEST_SKIP() << "no OpenGL on this machine to ask";
  ASSERT_NE(choice.reason().find("OpenGL renderer "), std::string::npos) << choice.reason();
  // The reason carries the renderer's name inside a longer text, which the name check must cope
  // with.
  EXPECT_TRUE(RendererChoice::IsSoftwareRasteriser(choice.reason())) << choice.reason();
  EXPECT_EQ(kind, RendererKind::software) << choice.reason();
}

}  // namespace
}  // namespace tritile::platform
