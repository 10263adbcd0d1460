#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/FrameSystem.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/physics/BoxTrigger2D.h"
#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {

class GameObject;
class TriggerListener;

// The trigger pass (FramePhase::Triggers, after Update, delayed tasks and
// animation have moved things) and the keeper of every live contact.
//
// Contract:
//  - Two enabled areas on active objects are in contact while their world
//    boxes overlap on both axes by more than a hair: boxes that merely touch
//    at an edge are not in contact, so tiles laid side by side on one layer
//    never cover each other. "A hair" is kTouchTolerance of the boxes' sizes,
//    which absorbs the rounding of canvas units into world units.
//  - Only areas on distinct objects pair, and only when the layer matrix lets
//    their objects' layers collide (every pair by default).
//  - Each contact is announced once by OnTriggerEnter2D and ended once by
//    OnTriggerExit2D, to every TriggerListener component of both objects.
//    Within one pass enters go out before exits, so a count of covering
//    partners that hands over from one partner to another never passes
//    through zero.
//  - A contact ends at once when an area is disabled, its object or an
//    ancestor deactivated, or the area destroyed: the partner is told, and
//    so are the listeners of the leaving object unless they go with it.
//    Components marked for destruction hear nothing more; an area marked for
//    destruction leaves its contacts in the next pass (or when it is freed,
//    whichever comes first).
//  - Handlers may destroy, move, disable or create areas. Contacts that a
//    handler ends are told after the contact being told right now has
//    reached everyone; areas created or moved by a handler are looked at in
//    the next pass.
// Broad phase: the areas stay sorted by the left edge of their box (nearly
// sorted from frame to frame, so the sort is linear); only areas whose box,
// layer or state changed are swept against their neighbours on x, and each
// area keeps its own list of partners. A box is computed again only when
// its object's transform version (GameObject::transformVersion) or the
// area's size or offset moved on, so a pass over a resting board costs a
// few comparisons per area and nothing more.
class TriggerSystem final : public FrameSystem {
 public:
  static constexpr float kTouchTolerance = 1e-5f;

  TriggerSystem() = default;
  TriggerSystem(const TriggerSystem&) = delete;
  TriggerSystem& operator=(const TriggerSystem&) = delete;
  ~TriggerSystem() override = default;

  void Run(World& world, float dt) override;

  // Called by BoxTrigger2D when it is enabled and when it leaves.
  void Register(BoxTrigger2D& area);
  void Unregister(BoxTrigger2D& area);

  const LayerCollisionMatrix& layerMatrix() const { return layerMatrix_; }
  // Takes effect in the next pass: contacts that are no longer allowed end then.
  void SetLayersCollide(int a, int b, bool collide);

  // Whether the two areas are in an announced contact.
  bool InContact(const BoxTrigger2D& a, const BoxTrigger2D& b) const;
  std::size_t areaCount() const { return areaCount_; }
  std::size_t contactCount() const;

 private:
  struct Link {
    std::uint32_t partner;  // slot
    bool announced;         // its enter has been told
  };
  struct Listener {
    Component* component;
    TriggerListener* listener;
  };
  struct Entry {
    Handle<BoxTrigger2D> area;
    const BoxTrigger2D* key = nullptr;  // identity, even once the handle reads empty
    const GameObject* object = nullptr;
    int layer = 0;
    // What the box below was computed from.
    std::uint64_t transformVersion = 0;
    std::uint32_t shapeVersion = 0;
    // The box shrunk by the touch tolerance, so that overlap is a strict test.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool used = false;
    bool fresh = true;  // registered since the last pass
    bool live = false;  // takes part: not marked for destruction
    bool dirty = false;
    std::vector<Link> links;  // in no particular order: a tile has a handful
    // The object's TriggerListener components, as of its componentsVersion.
    std::vector<Listener> listeners;
    std::uint32_t listenersVersion = UINT32_MAX;
  };
  // What the sweep reads, packed in sweep order.
  struct SweepBox {
    float minX, maxX, minY, maxY;
    const GameObject* object;
    int layer;
    std::uint32_t slot;
    bool live;
  };
  struct Event {
    Handle<BoxTrigger2D> first;   // the area of the lower slot
    Handle<BoxTrigger2D> second;
    std::uint32_t firstSlot;
    std::uint32_t secondSlot;
    bool enter;
  };

  bool Refresh();
  void MeasureWidestBox();
  void Compact();
  void SortByLeftEdge();
  void Rejudge(std::size_t pos);
  bool Pairs(const SweepBox& a, const SweepBox& b) const;
  Event MakeEvent(std::uint32_t a, std::uint32_t b, bool enter) const;
  const Entry* FindEntry(const BoxTrigger2D& area) const;
  static Link* FindLink(Entry& entry, std::uint32_t partner);
  static void AddLink(Entry& entry, std::uint32_t partner, bool announced);
  static void RemoveLink(Entry& entry, std::uint32_t partner);
  Affine2 WorldMatrixOf(const GameObject& object);
  void Deliver();
  void Tell(const Event& event);
  void TellObject(BoxTrigger2D& area, const Handle<BoxTrigger2D>& other, bool enter);

  LayerCollisionMatrix layerMatrix_;
  bool layerMatrixChanged_ = false;
  std::vector<Entry> entries_;               // by slot
  std::vector<std::uint32_t> order_;         // used slots, sorted by minX after each pass
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::uint32_t> releasedSlots_;  // free once the next pass has dropped them from order_
  std::size_t areaCount_ = 0;
  std::vector<SweepBox> sweep_;              // this pass, in the order of order_
  std::vector<std::uint32_t> partners_;      // scratch of Rejudge
  std::vector<std::uint32_t> marks_;         // by slot: stamp of Rejudge's partner set
  std::uint32_t stamp_ = 0;
  std::vector<Event> passEvents_;            // scratch of Run
  std::vector<std::pair<const GameObject*, Affine2>> parentMatrices_;  // this pass
  std::vector<Event> queue_;
  std::vector<Listener> told_;  // scratch of TellObject
  float widestBox_ = 0.0f;
  bool delivering_ = false;
};

}  // namespace engine
