/*
 * Simulates an ad network with countdowns that Advance runs down. Load opens a slot per format and
 * placement, Advance turns it ready or removes it, and Show uses it up to start the one
 * full-screen ad. The banner runs on its own countdown and sends no notifications. Events from
 * Advance and CloseAd reach the listener through Send, after the state behind them has changed.
 */
#include "platform/headless/DemoAdService.h"

#include <algorithm>

#include "engine/services/AdListener.h"
#include "engine/services/Device.h"

namespace tritile::platform {

// The device is kept by reference and must outlive the service.
DemoAdService::DemoAdService(const engine::Device& device, DemoAdSettings settings)
    : device_(device), settings_(std::move(settings)) {}

// Moves slots, the full-screen ad and the banner in turn, queuing events on the way. Time left
// over is not carried on: a load of 1 second stepped by 0.4 is ready on the third call, and an ad
// shown then still gets its full countdown.
void DemoAdService::Advance(float seconds) {
  std::vector<Pending> pending;
  const double step = seconds;
  // Read once per call, when a load ends rather than when it starts, so cutting the network midway
  // fails the load.
  const bool filled = device_.IsInternetReachable() && settings_.fills;

  for (auto it = slots_.begin(); it != slots_.end();) {
    Slot& slot = it->second;
    if (slot.state == SlotState::Loading) {
      slot.secondsLeft -= step;
      if (slot.secondsLeft <= 0.0) {
        const auto& [format, placement] = it->first;
        if (filled) {
          slot.state = SlotState::Ready;
          pending.push_back({Event::Loaded, format, placement});
        } else {
          // The placement refers into the map's key, so it must be copied into the event before
          // the slot is erased.
          pending.push_back({Event::FailedToLoad, format, placement});
          // With the slot gone, a later Load for the same key starts afresh.
          it = slots_.erase(it);
          continue;
        }
      }
    }
    ++it;
  }

  if (showing_) {
    showing_->secondsLeft -= step;
    if (showing_->secondsLeft <= 0.0) {
      if (showing_->format == engine::AdFormat::Rewarded) {
        // The reward copies the placement; the close event below moves it out, so this order
        // matters.
        pending.push_back({Event::RewardEarned, showing_->format, showing_->placement});
      }
      pending.push_back({Event::Closed, showing_->format, std::move(showing_->placement)});
      showing_.reset();
    }
  }

  if (banner_ && !banner_->loaded) {
    banner_->secondsLeft -= step;
    if (banner_->secondsLeft <= 0.0) {
      // A real service would retry; the demo keeps a failed banner away
      // until the game asks for a new one.
      if (filled) {
        banner_->loaded = true;
      } else {
        banner_.reset();
      }
    }
  }

  // Listeners may change slots_ and showing_ from here, which would upset the loop above if events
  // were sent inside it. By the time a reward is reported, showing_ is already empty.
  for (const Pending& each : pending) Send(each);
}

void DemoAdService::Load(engine::AdFormat format, std::string_view placement) {
  // try_emplace keeps a slot that is already loading or ready.
  slots_.try_emplace(SlotKey{format, std::string(placement)},
                     Slot{SlotState::Loading, settings_.loadSeconds});
}

bool DemoAdService::IsReady(engine::AdFormat format, std::string_view placement) const {
  const auto it = slots_.find(SlotKey{format, std::string(placement)});
  return it != slots_.end() && it->second.state == SlotState::Ready;
}

// Refuses while another ad shows, leaving the ready slot in place for a later try.
bool DemoAdService::Show(engine::AdFormat format, std::string_view placement) {
  if (showing_) return false;
  const auto it = slots_.find(SlotKey{format, std::string(placement)});
  if (it == slots_.end() || it->second.state != SlotState::Ready) return false;
  // One load pays for one showing; the next needs a new Load.
  slots_.erase(it);
  const float seconds =
      format == engine::AdFormat::Rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
  showing_ = Showing{format, std::string(placement), seconds};
  return true;
}

// Replaces the current banner, even a loaded one, which stays hidden until the new countdown ends.
void DemoAdService::ShowBanner(std::string_view placement, engine::BannerSize size) {
  banner_ = Banner{std::string(placement), size, settings_.loadSeconds, false};
}

void DemoAdService::CloseAd() {
  if (!showing_) return;
  // Reset before telling, so that a listener may show the next ad at once.
  const Pending closed{Event::Closed, showing_->format, std::move(showing_->placement)};
  showing_.reset();
  Send(closed);
}

// Zeroes the countdown and lets Advance end the ad, so the reward and close events come by the
// usual path. The zero step takes no time from loads or the banner.
void DemoAdService::FinishAd() {
  if (!showing_) return;
  showing_->secondsLeft = 0;
  Advance(0);
}

std::optional<engine::AdToDraw> DemoAdService::FullScreenAdToDraw() const {
  if (!showing_) return std::nullopt;
  return engine::AdToDraw{showing_->format, showing_->placement,
                          static_cast<float>(std::max(0.0, showing_->secondsLeft))};
}

std::optional<engine::BannerSize> DemoAdService::BannerToDraw() const {
  if (!IsBannerVisible()) return std::nullopt;
  return banner_->size;
}

std::optional<engine::AdFormat> DemoAdService::ShowingFormat() const {
  if (!showing_) return std::nullopt;
  return showing_->format;
}

std::string DemoAdService::ShowingPlacement() const {
  return showing_ ? showing_->placement : std::string();
}

float DemoAdService::SecondsLeft() const {
  return showing_ ? static_cast<float>(showing_->secondsLeft) : 0.0f;
}

// Gives the size while the banner is still loading too, unlike BannerToDraw.
std::optional<engine::BannerSize> DemoAdService::ShownBannerSize() const {
  if (!banner_) return std::nullopt;
  return banner_->size;
}

// Without a listener the event is dropped, not kept for one set later.
void DemoAdService::Send(const Pending& pending) const {
  if (!listener_) return;
  switch (pending.event) {
    case Event::Loaded:
      listener_->OnAdLoaded(pending.format, pending.placement);
      break;
    case Event::FailedToLoad:
      listener_->OnAdFailedToLoad(pending.format, pending.placement);
      break;
    case Event::RewardEarned:
      listener_->OnRewardEarned(pending.placement, settings_.reward);
      break;
    case Event::Closed:
      listener_->OnAdClosed(pending.format, pending.placement);
      break;
  }
}

}  // namespace tritile::platform
