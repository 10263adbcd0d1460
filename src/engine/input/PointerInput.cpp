#include "engine/input/PointerInput.h"

#include <cmath>
#include <utility>

#include "engine/World.h"
#include "engine/input/PointerTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Modal.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

bool IsLive(const Component& c) { return c.isActiveAndEnabled() && !c.isDestroying(); }

bool CatchesPointer(const GameObject& object) {
  // A modal's rectangle is a screen blocker, whether or not anything is
  // drawn over all of it.
  bool targetComponent = Modal::IsModal(object);
  for (const auto& c : object.components()) {
    if (auto* graphic = dynamic_cast<const Graphic*>(c.get()); graphic && graphic->CatchesPointer()) {
      return true;
    }
    if (dynamic_cast<const PointerTarget*>(c.get()) && IsLive(*c)) targetComponent = true;
  }
  return targetComponent && CanvasGroup::AlphaAt(object) > 0.0f &&
         CanvasGroup::BlocksRaycastsAt(object);
}

bool HandlesPointer(const GameObject& object) {
  for (const auto& c : object.components()) {
    bool handler = dynamic_cast<const Button*>(c.get()) || dynamic_cast<const PointerTarget*>(c.get());
    if (handler && IsLive(*c)) return true;
  }
  return false;
}

}  // namespace

Vec2 PointerInput::CanvasToWorld(Vec2 canvasPoint) {
  return canvasPoint / World::kCanvasUnitsPerWorldUnit;
}

Vec2 PointerInput::WorldToCanvas(Vec2 worldPoint) {
  return worldPoint * World::kCanvasUnitsPerWorldUnit;
}

Vec2 PointerInput::CanvasPointOf(const GameObject& object) {
  return WorldToCanvas(object.WorldRect().center);
}

PointerHit PointerInput::Raycast(const World& world, Vec2 canvasPoint) {
  Vec2 worldPoint = CanvasToWorld(canvasPoint);
  GameObject* top = nullptr;
  world.ForEachInDrawOrder([&](GameObject& object) {
    if (!object.isDestroying() && object.WorldRect().Contains(worldPoint) && CatchesPointer(object)) {
      top = &object;
    }
  });

  PointerHit hit;
  if (!top) return hit;
  hit.target = top;
  hit.outcome = PointerHit::Outcome::Unhandled;
  for (GameObject* o = top; o; o = o->parent()) {
    if (HandlesPointer(*o)) {
      hit.receiver = o;
      bool open = CanvasGroup::InteractableAt(*o);
      if (auto* button = o->GetComponent<Button>(); button && IsLive(*button) && !button->interactable()) {
        open = false;
      }
      hit.outcome = open ? PointerHit::Outcome::Delivered : PointerHit::Outcome::Swallowed;
      break;
    }
    // Nothing a modal covers takes a press through it: a press on the
    // modal that misses its buttons ends there.
    if (Modal::IsModal(*o)) {
      hit.receiver = o;
      hit.outcome = PointerHit::Outcome::Swallowed;
      break;
    }
  }
  return hit;
}

PointerHit PointerInput::PressNow(World& world, Vec2 canvasPoint) {
  PointerHit hit = Raycast(world, canvasPoint);
  if (hit.outcome != PointerHit::Outcome::Delivered) return hit;
  GameObject& receiver = *hit.receiver;
  // Index loop: a handler may add components to the object.
  for (std::size_t i = 0; i < receiver.components().size(); ++i) {
    Component* c = receiver.components()[i].get();
    if (!IsLive(*c)) continue;
    if (auto* button = dynamic_cast<Button*>(c)) {
      button->Click();
    } else if (auto* target = dynamic_cast<PointerTarget*>(c)) {
      target->OnPointerDown();
    }
  }
  return hit;
}

ScrollView* PointerInput::ScrollTarget(const World& world, Vec2 canvasPoint) {
  const Vec2 worldPoint = CanvasToWorld(canvasPoint);
  // In one pass: the topmost object that catches the point, and the
  // topmost scroll view whose viewport holds it, with their draw ranks.
  const GameObject* topCatcher = nullptr;
  int catcherRank = -1;
  ScrollView* topView = nullptr;
  int viewRank = -1;
  int rank = 0;
  world.ForEachInDrawOrder([&](GameObject& object) {
    ++rank;
    if (object.isDestroying() || !object.WorldRect().Contains(worldPoint)) return;
    if (CatchesPointer(object)) {
      topCatcher = &object;
      catcherRank = rank;
    }
    if (auto* view = object.GetComponent<ScrollView>(); view && IsLive(*view)) {
      topView = view;
      viewRank = rank;
    }
  });
  // What the point hits lies inside a scroll view: that one moves, unless a
  // modal between them holds the press.
  for (const GameObject* o = topCatcher; o; o = o->parent()) {
    if (auto* view = o->GetComponent<ScrollView>(); view && IsLive(*view)) return view;
    if (Modal::IsModal(*o)) return nullptr;
  }
  // Otherwise only a scroll view drawn above what the point hits.
  return viewRank > catcherRank ? topView : nullptr;
}

ScrollView* PointerInput::ScrollNow(World& world, Vec2 canvasPoint, float canvasDy) {
  ScrollView* view = ScrollTarget(world, canvasPoint);
  if (!view || canvasDy == 0.0f || !std::isfinite(canvasDy)) return nullptr;
  // The content's position is in the scroll view's own units.
  const float scale = view->gameObject().lossyScale().y;
  if (scale == 0.0f) return nullptr;
  view->ScrollBy(canvasDy / World::kCanvasUnitsPerWorldUnit / scale);
  return view;
}

void PointerInput::PointerDown(Vec2 canvasPoint) {
  Press(canvasPoint);
  drag_.Down(canvasPoint);
}

void PointerInput::PointerMove(Vec2 canvasPoint) {
  if (auto step = drag_.Move(canvasPoint)) Scroll(step->at, step->dy);
}

void PointerInput::Run(World& world, float dt) {
  (void)dt;
  // Presses queued while these are handled wait for the next frame.
  std::vector<Vec2> presses = std::exchange(queue_, {});
  for (Vec2 press : presses) PressNow(world, press);
  std::vector<PendingScroll> scrolls = std::exchange(scrolls_, {});
  for (const PendingScroll& scroll : scrolls) ScrollNow(world, scroll.at, scroll.dy);
}

}  // namespace engine
