#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdl/GlRendererProbe.h"
#include "platform/sdl/RendererKind.h"

namespace tritile::platform {

// Which renderer suits this machine. OpenGL drawn by a software rasteriser
// (Mesa's llvmpipe where no GPU exists, or under a virtual display) is
// slower to start than SDL's own software renderer and keeps a GL stack of
// a hundred megabytes in the process, for the same pictures; only a real
// GPU is worth it. A forced kind is taken as it is. Without a GPU device
// there can be no hardware OpenGL, and the choice is made at once;
// otherwise a child process asks OpenGL for its renderer's name.
class RendererChoice {
 public:
  // Begin before SDL starts in this process: the probe is a fork of it.
  static RendererChoice Begin(std::optional<RendererKind> forced, const std::filesystem::path& devices = "/dev");
  // Waits for the probe if one runs; the same answer every time after.
  RendererKind Decide();
  // Why, for the log: "forced", "no GPU device", or the GL renderer's name.
  const std::string& reason() const { return reason_; }

  // Names of the software rasterisers OpenGL may be drawn by.
  static bool IsSoftwareRasteriser(std::string_view glRenderer);
  // A render node or card of the kernel's DRM, or NVIDIA's own device.
  static bool GpuDevicePresent(const std::filesystem::path& devices);

 private:
  RendererChoice() = default;
  std::optional<RendererKind> kind_;
  std::optional<GlRendererProbe> probe_;
  std::string reason_;
};

}  // namespace tritile::platform
