#include "scenes/DebugPanelBuilder.h"

#include <functional>
#include <utility>

namespace tritile {
namespace {

using engine::Vec2;

constexpr Vec2 kPanelAt{0, -860};
constexpr Vec2 kPanelSize{1080, 120};
constexpr float kFirstButtonX = -450;
constexpr float kButtonPitch = 150;
constexpr Vec2 kButtonSize{140, 80};

}  // namespace

DebugPanel BuildDebugPanel(SceneKit& kit, engine::GameObject& canvas, GameManager& game) {
  engine::GameObject& panel = kit.Object("DebugPanel", canvas, kPanelAt, kPanelSize);
  engine::Handle<GameManager> gm(game);
  float x = kFirstButtonX;
  auto add = [&](const char* name, const char* label, std::function<void()> fn) {
    kit.Button(name, panel, "ui/buttonSmall", label, {x, 0}, kButtonSize, std::move(fn));
    x += kButtonPitch;
  };
  add("NextLevelButton", "Next", [gm] { if (gm) gm->NextLevelButton(); });
  add("PreviousLevelButton", "Prev", [gm] { if (gm) gm->PreviousLevelButton(); });
  add("WinButton", "Win", [gm] { if (gm) gm->WinButtonClicked(); });
  add("AddCoinsButton", "Coins", [gm] { if (gm) gm->AddCoinsBtnClicked(); });
  add("RemoveTileLayerButton", "Layer", [gm] { if (gm) gm->RemoveTileLayer(); });
  add("ClearButton", "Clear", [gm] { if (gm) gm->ClearButtonClicked(); });
  add("GoButton", "Go", [gm] { if (gm) gm->GoButtonClicked(); });
  return {panel};
}

}  // namespace tritile
