#pragma once

#include <optional>
#include <string_view>

#include "engine/services/AdTypes.h"

namespace engine {

class AdListener;

// The advertising service. Placements are the service's unit identifiers,
// settings of the build; the service holds at most one loaded ad per
// format and placement, and shows at most one full-screen ad at a time.
//
// Life of a full-screen ad: Load -> (later) loaded or failed -> Show -> the
// ad covers the screen -> closed. Showing consumes the loaded ad, so the
// placement must be loaded again for the next show. A rewarded ad pays only
// when watched to the end; closing it early pays nothing.
class AdService {
 public:
  virtual ~AdService() = default;

  // Starts the service; later calls do nothing. Nothing waits for it.
  virtual void Initialize() = 0;
  // The one receiver of every notification (not owned); null for none.
  virtual void SetListener(AdListener* listener) = 0;
  // Moves the service on by `seconds` of game time (loading, the countdown
  // of a showing ad). AdServiceSystem calls it once per frame; a service
  // that runs on its own may ignore it.
  virtual void Advance(float /*seconds*/) {}

  // Asks for an ad; the answer comes as OnAdLoaded or OnAdFailedToLoad,
  // never from inside this call. Loading an already loaded placement keeps
  // the loaded ad.
  virtual void Load(AdFormat format, std::string_view placement) = 0;
  virtual bool IsReady(AdFormat format, std::string_view placement) const = 0;
  // Shows the placement's loaded ad full-screen and returns true; returns
  // false and does nothing when none is loaded or another ad is showing.
  virtual bool Show(AdFormat format, std::string_view placement) = 0;
  // While true the ad covers the screen and takes the pointer.
  virtual bool IsShowingFullScreen() const = 0;

  // Replaces the bottom banner by a new one of the placement; it appears
  // once loaded (never without a network).
  virtual void ShowBanner(std::string_view placement, BannerSize size) = 0;
  // Removes the banner, if any.
  virtual void HideBanner() = 0;

  // A service that has no screen of its own (our demo) leaves drawing to
  // the game: the full-screen ad showing now and the loaded banner's size.
  // A service that draws its own ads answers nothing here.
  virtual std::optional<AdToDraw> FullScreenAdToDraw() const { return std::nullopt; }
  virtual std::optional<BannerSize> BannerToDraw() const { return std::nullopt; }
  // The close button of the full-screen ad the game draws: ends it at once,
  // a rewarded one unpaid.
  virtual void CloseFullScreenAd() {}
};

}  // namespace engine
