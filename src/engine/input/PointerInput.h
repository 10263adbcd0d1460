#pragma once

#include <vector>

#include "engine/FrameSystem.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/input/PointerDrag.h"
#include "engine/input/PointerHit.h"

namespace engine {

class ScrollView;
class World;

// Pointer presses. Get it with world.System<PointerInput>(FramePhase::Input).
//
// Points are in canvas units: origin at the canvas centre, y up, the canvas
// 1080 x 1920 (World::kCanvasUnitsPerWorldUnit canvas units per world unit).
// A queued press is delivered in the Input phase of the next World::Step,
// before any Update, and is raycast against the scene as it stands then.
//
// Raycast: among the objects drawn at the point (World::ForEachInDrawOrder,
// later drawn = on top), the topmost raycast target wins. A raycast target is
// an object with an enabled, visible Image or Text whose raycastTarget is on,
// or an enabled component implementing PointerTarget (whose object is not
// under a canvas group with alpha 0 or blocksRaycasts off). Inactive objects
// and objects being destroyed are never hit. The press then goes to the
// nearest Button or PointerTarget on the target or its ancestors; if that is
// a non-interactable button, or a canvas group above turns interaction off,
// the press is swallowed there.
//
// Modals (engine::Modal) are drawn above everything else, and an open
// modal's rectangle catches presses like a raycast target: a press inside it
// reaches only what lies inside the modal, and when that is no handler the
// modal swallows it (receiver: the modal). So a popup's full-screen backdrop
// keeps every press from the board below while it is open, whichever object
// of the scene was built after it.
//
// Scrolls (a drag, a wheel's notch) move a ScrollView: the one nearest
// above what a press at the gesture's starting point would hit, or, when that
// point hits nothing drawn above a scroll view, the topmost scroll view whose
// viewport holds the point. So a popup over a list keeps the list still,
// while dragging over the list's empty space or its cards moves it.
class PointerInput : public FrameSystem {
 public:
  void Press(Vec2 canvasPoint) { queue_.push_back(canvasPoint); }
  // Delivers a press at once, outside the frame loop (tests, tools).
  PointerHit PressNow(World& world, Vec2 canvasPoint);
  int pendingPresses() const { return static_cast<int>(queue_.size()); }

  // Content moved by `canvasDy` canvas units (positive: up, as when a finger
  // drags it up) in the scroll view under `canvasPoint`, in the next frame.
  void Scroll(Vec2 canvasPoint, float canvasDy) { scrolls_.push_back({canvasPoint, canvasDy}); }
  // Delivers a scroll at once; the scroll view it moved, if any.
  ScrollView* ScrollNow(World& world, Vec2 canvasPoint, float canvasDy);
  // The scroll view a scroll starting at the point would move.
  static ScrollView* ScrollTarget(const World& world, Vec2 canvasPoint);

  // A player's pointer as the window or the page reports it: the press lands
  // as the pointer goes down, the held pointer's moves then scroll (see
  // PointerDrag), and each notch of a wheel scrolls kUnitsPerNotch.
  static constexpr float kUnitsPerNotch = 120.0f;  // a third of a list card
  void PointerDown(Vec2 canvasPoint);
  void PointerMove(Vec2 canvasPoint);
  void PointerUp() { drag_.Up(); }
  // `notches` away from the player positive: that shows what lies above, as
  // a drag down does.
  void Wheel(Vec2 canvasPoint, float notches) { Scroll(canvasPoint, -notches * kUnitsPerNotch); }

  // What a press at the point would reach, without delivering it.
  static PointerHit Raycast(const World& world, Vec2 canvasPoint);
  // The canvas point at the centre of the object's rectangle, for tapping
  // an object by name.
  static Vec2 CanvasPointOf(const GameObject& object);
  static Vec2 CanvasToWorld(Vec2 canvasPoint);
  static Vec2 WorldToCanvas(Vec2 worldPoint);

  void Run(World& world, float dt) override;

 private:
  struct PendingScroll {
    Vec2 at;
    float dy = 0.0f;
  };
  std::vector<Vec2> queue_;
  std::vector<PendingScroll> scrolls_;
  PointerDrag drag_;
};

}  // namespace engine
