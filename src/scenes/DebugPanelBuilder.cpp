/*
 * Builds a row of small buttons that drive a LevelDebugPanel component. The component is given the
 * game manager and the tile layers first; each button then calls one of its methods through a
 * handle that is tested at the press.
 */
#include "scenes/DebugPanelBuilder.h"

#include <functional>
#include <utility>

#include "scenes/AdOverlayBuilder.h"

namespace tritile {
namespace {

using engine::Vec2;

// The strip between the booster row and the bottom banner, the one place
// that holds nothing a player needs; the banner is drawn over everything,
// so the panel must sit above it.
constexpr Vec2 kPanelSize{1080, 50};
// Half the panel's height plus 6 leaves its lower edge 6 units above the banner's top.
constexpr Vec2 kPanelAt{0, AdOverlayParts::kBannerTop + kPanelSize.y / 2 + 6};
// Seven buttons at a pitch of 150 run from -450 to 450; with a width of 140 the outer edges reach
// 520, inside the panel's half width of 540. An eighth at 600 would fall outside.
constexpr float kFirstButtonX = -450;
constexpr float kButtonPitch = 150;
constexpr Vec2 kButtonSize{140, 44};

}  // namespace

DebugPanel BuildDebugPanel(SceneKit& kit, engine::GameObject& canvas, GameManager& game,
                           std::span<const engine::Handle<engine::GameObject>> tileLayers) {
  engine::GameObject& panel = kit.Object("DebugPanel", canvas, kPanelAt, kPanelSize);
  auto& debugPanel = panel.AddComponent<LevelDebugPanel>();
  debugPanel.gameManagerScript = game;
  // Copies the handles, so the caller's array need not outlive this call.
  debugPanel.TileLayers.assign(tileLayers.begin(), tileLayers.end());
  engine::Handle<LevelDebugPanel> panelHandle(debugPanel);
  float x = kFirstButtonX;
  // Each call moves `x` on, so the order of the calls below is the order from left to right.
  auto add = [&](const char* name, const char* label, std::function<void()> fn) {
    kit.Button(name, panel, "ui/buttonSmall", label, {x, 0}, kButtonSize, std::move(fn));
    x += kButtonPitch;
  };
  add("NextLevelButton", "Next", [panelHandle] { if (panelHandle) panelHandle->NextLevelButton(); });
  add("PreviousLevelButton", "Prev", [panelHandle] { if (panelHandle) panelHandle->PreviousLevelButton(); });
  add("WinButton", "Win", [panelHandle] { if (panelHandle) panelHandle->WinButtonClicked(); });
  add("AddCoinsButton", "Coins", [panelHandle] { if (panelHandle) panelHandle->AddCoinsBtnClicked(); });
  add("RemoveTileLayerButton", "Layer", [panelHandle] { if (panelHandle) panelHandle->RemoveTileLayer(); });
  add("ClearButton", "Clear", [panelHandle] { if (panelHandle) panelHandle->ClearButtonClicked(); });
  add("GoButton", "Go", [panelHandle] { if (panelHandle) panelHandle->GoButtonClicked(); });
  return {panel, debugPanel};
}

}  // namespace tritile
