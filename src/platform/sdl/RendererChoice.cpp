/*
 * Picks between SDL's software and accelerated renderers. Begin settles the matter at once when a
 * kind is forced or no GPU device is found, and otherwise starts a probe. Decide then waits for
 * the probe's answer, classifies the renderer's name and stores the result. The reason is complete
 * only after Decide when a probe runs.
 */
#include "platform/sdl/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

namespace tritile::platform {

namespace {

// A GPU's driver answers in well under a second even on a cold start.
constexpr std::chrono::milliseconds kProbeTimeout{3000};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold for bytes beyond ASCII.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

RendererChoice RendererChoice::Begin(std::optional<RendererKind> forced, const std::filesystem::path& devices) {
  RendererChoice choice;
  // Each branch sets either kind_ or probe_, never both; Decide relies on this. A forced kind wins
  // before the devices are even looked at.
  if (forced) {
    choice.kind_ = forced;
    choice.reason_ = "forced";
  } else if (!GpuDevicePresent(devices)) {
    choice.kind_ = RendererKind::software;
    choice.reason_ = "no GPU device";
  } else {
    choice.probe_.emplace(GlRendererProbe::Start());
  }
  return choice;
}

RendererKind RendererChoice::Decide() {
  // With no kind stored yet, Begin must have started the probe, so it can be dereferenced below.
  // Later calls return here, after the probe is gone.
  if (kind_) return *kind_;
  std::optional<std::string> name = probe_->Answer(kProbeTimeout);
  probe_.reset();
  if (!name) {
    // SDL still falls back to software if OpenGL cannot draw at all.
    kind_ = RendererKind::accelerated;
    reason_ = "OpenGL did not answer";
  } else {
    kind_ = IsSoftwareRasteriser(*name) ? RendererKind::software : RendererKind::accelerated;
    reason_ = "OpenGL renderer " + *name;
  }
  return *kind_;
}

bool RendererChoice::IsSoftwareRasteriser(std::string_view glRenderer) {
  // "Basic Render Driver" is Windows' own rasteriser, seen through WSL.
  static constexpr std::array<std::string_view, 7> kSoftware = {"llvmpipe",    "softpipe", "swrast",      "software",
                                                                 "swiftshader", "lavapipe", "basic render"};
  const std::string name = Lower(glRenderer);
  // A word may stand anywhere in the name and in any case, so "Mesa LLVMpipe" matches "llvmpipe".
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&name](std::string_view word) { return name.find(word) != std::string::npos; });
}

bool RendererChoice::GpuDevicePresent(const std::filesystem::path& devices) {
  auto anyStartingWith = [](const std::filesystem::path& folder, std::string_view prefix) {
    // With an error code the iterator does not throw: a folder that is missing or unreadable
    // simply counts as having no match.
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      if (it->path().filename().string().starts_with(prefix)) return true;
    }
    return false;
  };
  // Matches entries such as "renderD128" or "card0" under dri, and "nvidia0" directly in the
  // devices folder.
  return anyStartingWith(devices / "dri", "renderD") || anyStartingWith(devices / "dri", "card") ||
         anyStartingWith(devices, "nvidia");
}

}  // namespace tritile::platform
