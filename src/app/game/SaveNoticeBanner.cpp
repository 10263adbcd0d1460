/*
 * Decides after each frame which save notice applies, if there is one, and makes the plate on
 * screen match it. Update asks Notice for the text, then either removes the plate or has Show
 * build it and set its label. A running save failure goes before the opening notice, which stays
 * stored meanwhile and can appear once saving works again.
 */
#include "app/game/SaveNoticeBanner.h"

#include <cstdio>
#include <utility>

#include "engine/World.h"
#include "engine/ui/Text.h"
#include "scenes/SceneKit.h"

namespace tritile {

namespace {

constexpr float kHeight = 170;
constexpr float kFontSize = 26;
constexpr engine::Color kPlate{0.55f, 0.12f, 0.10f, 1.0f};
constexpr engine::Color kInk{1, 1, 1, 1};

}  // namespace

SaveNoticeBanner::SaveNoticeBanner(std::optional<std::string> openingNotice, bool progressIsKept)
    : openingNotice_(std::move(openingNotice)), openingNoticeLasts_(!progressIsKept) {}

std::optional<std::string> SaveNoticeBanner::Notice(const engine::World& world) {
  if (const auto& failure = world.saveFailure()) {
    if (!failureTold_)
      std::fprintf(stderr, "tritile: progress could not be saved (%s)\n", failure->c_str());
    failureTold_ = true;
    return "Your progress cannot be saved right now (" + *failure +
           "). The game keeps it and saves it as soon as it can.";
  }
  // Cleared once saving works, so the next failure is printed to standard error again.
  failureTold_ = false;
  if (!openingNotice_) return std::nullopt;
  // The first scene is the one active when the opening notice is first due, as no scene name is
  // passed to the constructor.
  if (firstScene_.empty()) firstScene_ = world.activeSceneName();
  // Dropped for good: coming back to the first scene does not show it again.
  if (!openingNoticeLasts_ && world.activeSceneName() != firstScene_) openingNotice_.reset();
  return openingNotice_;
}

void SaveNoticeBanner::Update(engine::World& world) {
  const std::optional<std::string> notice = Notice(world);
  if (!notice) {
    if (plate_) world.Destroy(plate_.get());
    plate_ = nullptr;
    return;
  }
  Show(world, *notice);
}

void SaveNoticeBanner::Show(engine::World& world, const std::string& text) {
  if (!plate_) {
    SceneKit kit(world);
    engine::GameObject& canvas = world.CreateCanvas(kObjectName);
    // With a canvas 1920 high the offset is (1920 - 170) / 2 = 875 from the middle, which puts the
    // plate's edge on the canvas edge.
    const engine::Vec2 at{0, (engine::World::kCanvasHeight - kHeight) / 2};
    const engine::Vec2 size{engine::World::kCanvasWidth, kHeight};
    engine::Image& plate = kit.Image("Plate", canvas, "ui/backdrop", at, size);
    plate.SetColor(kPlate);
    kit.Text("Text", plate.gameObject(), "", {0, 0}, {size.x - 40, size.y - 20}, kFontSize)
        .SetColor(kInk);
    plate_ = canvas;
  }
  // The label starts empty and gets its text here, on a new plate and an old one alike; an
  // unchanged text is not set again each frame.
  auto* label = plate_->Find("Plate/Text");
  if (auto* shown = label ? label->GetComponent<engine::Text>() : nullptr;
      shown && shown->text() != text) {
    shown->SetText(text);
  }
}

}  // namespace tritile
