#include "engine/physics/TriggerSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/TriggerListener.h"

namespace engine {

namespace {

// More distinct parents than this and the per-pass matrix cache would cost
// more to search than the matrices cost to compute.
constexpr std::size_t kParentCacheLimit = 64;

template <class Links>
auto FindIn(Links& links, std::uint32_t partner) {
  return std::find_if(links.begin(), links.end(), [partner](const auto& link) { return link.partner == partner; });
}

}  // namespace

void TriggerSystem::Register(BoxTrigger2D& area) {
  if (FindEntry(area)) return;
  std::uint32_t slot;
  if (freeSlots_.empty()) {
    slot = static_cast<std::uint32_t>(entries_.size());
    entries_.emplace_back();
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  Entry& e = entries_[slot];
  e.area = Handle<BoxTrigger2D>(area);
  e.key = &area;
  e.object = &area.gameObject();
  e.used = true;
  e.fresh = true;
  e.live = false;
  e.dirty = false;
  e.links.clear();
  e.listeners.clear();  // a slot used before held another object's
  e.listenersVersion = UINT32_MAX;
  area.slot_ = slot;
  order_.push_back(slot);
  ++areaCount_;
}

void TriggerSystem::Unregister(BoxTrigger2D& area) {
  if (!FindEntry(area)) return;
  const std::uint32_t slot = area.slot_;
  // The contacts end now; the partners are told through the queue, so that
  // an exit raised inside a handler waits for the contact being told.
  for (const Link& link : entries_[slot].links) {
    RemoveLink(entries_[link.partner], slot);
    if (link.announced) queue_.push_back(MakeEvent(slot, link.partner, false));
  }
  Entry& e = entries_[slot];
  e.links.clear();
  e.area = nullptr;
  e.key = nullptr;
  e.used = false;
  e.live = false;
  e.dirty = false;
  // Reused only after the next pass has taken the slot out of the order.
  releasedSlots_.push_back(slot);
  --areaCount_;
  Deliver();
}

void TriggerSystem::SetLayersCollide(int a, int b, bool collide) {
  if (layerMatrix_.LayersCollide(a, b) == collide) return;
  layerMatrix_.SetLayersCollide(a, b, collide);
  layerMatrixChanged_ = true;
}

bool TriggerSystem::InContact(const BoxTrigger2D& a, const BoxTrigger2D& b) const {
  if (!FindEntry(a) || !FindEntry(b)) return false;
  const auto& links = entries_[a.slot_].links;
  auto it = FindIn(links, b.slot_);
  return it != links.end() && it->announced;
}

std::size_t TriggerSystem::contactCount() const {
  std::size_t ends = 0;
  for (const Entry& e : entries_) {
    for (const Link& link : e.links) ends += link.announced;
  }
  return ends / 2;
}

void TriggerSystem::Run(World& world, float dt) {
  (void)world;
  (void)dt;
  if (!Refresh()) return;
  SortByLeftEdge();
  sweep_.clear();
  for (std::uint32_t slot : order_) {
    const Entry& e = entries_[slot];
    sweep_.push_back({e.minX, e.maxX, e.minY, e.maxY, e.object, e.layer, slot, e.live});
  }
  marks_.resize(entries_.size(), 0);
  passEvents_.clear();
  for (std::size_t pos = 0; pos < order_.size(); ++pos) {
    if (entries_[order_[pos]].dirty) Rejudge(pos);
  }
  // A fixed order for a given history: enters first, then by slots.
  std::sort(passEvents_.begin(), passEvents_.end(), [](const Event& x, const Event& y) {
    if (x.enter != y.enter) return x.enter;
    if (x.firstSlot != y.firstSlot) return x.firstSlot < y.firstSlot;
    return x.secondSlot < y.secondSlot;
  });
  queue_.insert(queue_.end(), std::make_move_iterator(passEvents_.begin()),
                std::make_move_iterator(passEvents_.end()));
  passEvents_.clear();
  Deliver();
}

Affine2 TriggerSystem::WorldMatrixOf(const GameObject& object) {
  const GameObject* parent = object.parent();
  if (!parent) return object.LocalMatrix();
  for (auto it = parentMatrices_.rbegin(); it != parentMatrices_.rend(); ++it) {
    if (it->first == parent) return it->second * object.LocalMatrix();
  }
  Affine2 parentWorld = WorldMatrixOf(*parent);
  if (parentMatrices_.size() < kParentCacheLimit) parentMatrices_.emplace_back(parent, parentWorld);
  return parentWorld * object.LocalMatrix();
}

void TriggerSystem::Compact() {
  if (releasedSlots_.empty()) return;
  std::erase_if(order_, [this](std::uint32_t slot) { return !entries_[slot].used; });
  freeSlots_.insert(freeSlots_.end(), releasedSlots_.begin(), releasedSlots_.end());
  releasedSlots_.clear();
}

bool TriggerSystem::Refresh() {
  Compact();
  parentMatrices_.clear();
  const bool everything = std::exchange(layerMatrixChanged_, false);
  bool anyChanged = false;
  for (std::uint32_t slot : order_) {
    Entry& e = entries_[slot];
    BoxTrigger2D* area = e.area.get();
    if (!area) {
      // Freed without leaving (never through the World): nobody is left to tell.
      for (const Link& link : e.links) RemoveLink(entries_[link.partner], slot);
      e = Entry{};
      releasedSlots_.push_back(slot);
      --areaCount_;
      continue;
    }
    const bool live = !area->isDestroying();
    bool changed = e.fresh || everything || live != e.live;
    e.fresh = false;
    e.live = live;
    if (live) {
      const GameObject& object = area->gameObject();
      if (changed || object.transformVersion() != e.transformVersion || area->shapeVersion_ != e.shapeVersion) {
        const Rect box = area->WorldBox(WorldMatrixOf(object));
        const float halfX = std::fabs(box.size.x) * 0.5f * (1.0f - kTouchTolerance);
        const float halfY = std::fabs(box.size.y) * 0.5f * (1.0f - kTouchTolerance);
        const float minX = box.center.x - halfX, maxX = box.center.x + halfX;
        const float minY = box.center.y - halfY, maxY = box.center.y + halfY;
        changed = changed || minX != e.minX || maxX != e.maxX || minY != e.minY || maxY != e.maxY;
        e.minX = minX;
        e.maxX = maxX;
        e.minY = minY;
        e.maxY = maxY;
        e.transformVersion = object.transformVersion();
        e.shapeVersion = area->shapeVersion_;
      }
      const int layer = object.layer();
      changed = changed || layer != e.layer;
      e.layer = layer;
    }
    e.dirty = changed;
    anyChanged = anyChanged || changed;
  }
  Compact();
  if (anyChanged) MeasureWidestBox();
  return anyChanged;
}

void TriggerSystem::MeasureWidestBox() {
  // How far to the left the sweep must look for a box that reaches this far.
  widestBox_ = 0.0f;
  for (std::uint32_t slot : order_) {
    const Entry& e = entries_[slot];
    if (e.live) widestBox_ = std::max(widestBox_, e.maxX - e.minX);
  }
}

void TriggerSystem::SortByLeftEdge() {
  // Insertion sort: between two frames only a few areas move, so the order
  // is almost right already and this is one pass over the list.
  for (std::size_t i = 1; i < order_.size(); ++i) {
    const std::uint32_t moving = order_[i];
    const float key = entries_[moving].minX;
    std::size_t j = i;
    for (; j > 0 && key < entries_[order_[j - 1]].minX; --j) order_[j] = order_[j - 1];
    order_[j] = moving;
  }
}

bool TriggerSystem::Pairs(const SweepBox& a, const SweepBox& b) const {
  // Cheapest and most selective first: the sweep has already matched on x.
  return a.minY < b.maxY && b.minY < a.maxY && a.minX < b.maxX && b.minX < a.maxX && b.live &&
         a.live && a.object != b.object && layerMatrix_.LayersCollide(a.layer, b.layer);
}

void TriggerSystem::Rejudge(std::size_t pos) {
  const SweepBox& box = sweep_[pos];
  const std::uint32_t self = box.slot;
  partners_.clear();
  if (box.live) {
    // Right along the sorted list while the left edges are inside the box,
    // left as far as the widest box could reach.
    for (std::size_t j = pos + 1; j < sweep_.size() && sweep_[j].minX < box.maxX; ++j) {
      if (Pairs(box, sweep_[j])) partners_.push_back(sweep_[j].slot);
    }
    const float reach = box.minX - widestBox_;
    for (std::size_t j = pos; j-- > 0 && sweep_[j].minX > reach;) {
      if (Pairs(box, sweep_[j])) partners_.push_back(sweep_[j].slot);
    }
  }

  // Marks tell the new partners from the ones kept. A changed partner
  // rebuilds its own list; a pair of two changed areas is told once, by the
  // lower slot.
  const std::uint32_t stamp = ++stamp_ == 0 ? ++stamp_ : stamp_;
  for (std::uint32_t p : partners_) marks_[p] = stamp;
  Entry& e = entries_[self];
  std::vector<Link> links;
  links.reserve(partners_.size());
  for (const Link& link : e.links) {
    if (marks_[link.partner] == stamp) {
      marks_[link.partner] = 0;
      links.push_back(link);
      continue;
    }
    Entry& other = entries_[link.partner];
    if (!other.dirty) RemoveLink(other, self);
    if (!other.dirty || self < link.partner) passEvents_.push_back(MakeEvent(self, link.partner, false));
  }
  for (std::uint32_t p : partners_) {
    if (marks_[p] != stamp) continue;
    links.push_back({p, false});
    Entry& other = entries_[p];
    if (!other.dirty) AddLink(other, self, false);
    if (!other.dirty || self < p) passEvents_.push_back(MakeEvent(self, p, true));
  }
  e.links = std::move(links);
}

TriggerSystem::Event TriggerSystem::MakeEvent(std::uint32_t a, std::uint32_t b, bool enter) const {
  if (a > b) std::swap(a, b);
  return {entries_[a].area, entries_[b].area, a, b, enter};
}

const TriggerSystem::Entry* TriggerSystem::FindEntry(const BoxTrigger2D& area) const {
  // Not by area.system_: the area lets go of it before it leaves.
  if (area.slot_ >= entries_.size()) return nullptr;
  const Entry& e = entries_[area.slot_];
  return e.used && e.key == &area ? &e : nullptr;
}

TriggerSystem::Link* TriggerSystem::FindLink(Entry& entry, std::uint32_t partner) {
  auto it = FindIn(entry.links, partner);
  return it != entry.links.end() ? &*it : nullptr;
}

void TriggerSystem::AddLink(Entry& entry, std::uint32_t partner, bool announced) {
  if (!FindLink(entry, partner)) entry.links.push_back(Link{partner, announced});
}

void TriggerSystem::RemoveLink(Entry& entry, std::uint32_t partner) {
  auto it = FindIn(entry.links, partner);
  if (it == entry.links.end()) return;
  *it = entry.links.back();
  entry.links.pop_back();
}

void TriggerSystem::Deliver() {
  if (delivering_) return;  // the outer delivery drains what was queued
  delivering_ = true;
  struct Reset {
    TriggerSystem& system;
    ~Reset() {
      system.queue_.clear();
      system.delivering_ = false;
    }
  } reset{*this};
  // Index loop: handlers queue further exits behind. Each event is read once.
  for (std::size_t k = 0; k < queue_.size(); ++k) {
    Event event = std::move(queue_[k]);
    if (event.enter) {
      BoxTrigger2D* a = event.first.get();
      BoxTrigger2D* b = event.second.get();
      // A handler may have ended the contact (or the area) before it was told.
      if (!a || !b || !FindEntry(*a) || !FindEntry(*b)) continue;
      Entry& first = entries_[event.firstSlot];
      Entry& second = entries_[event.secondSlot];
      Link* forward = FindLink(first, event.secondSlot);
      Link* backward = FindLink(second, event.firstSlot);
      if (!forward || !backward || forward->announced) continue;
      if (a->isDestroying() || b->isDestroying()) {
        RemoveLink(first, event.secondSlot);  // never told, so never ended either
        RemoveLink(second, event.firstSlot);
        continue;
      }
      forward->announced = backward->announced = true;
    }
    Tell(event);
  }
}

void TriggerSystem::Tell(const Event& event) {
  if (BoxTrigger2D* a = event.first.get()) TellObject(*a, event.second, event.enter);
  if (BoxTrigger2D* b = event.second.get()) TellObject(*b, event.first, event.enter);
}

void TriggerSystem::TellObject(BoxTrigger2D& area, const Handle<BoxTrigger2D>& other, bool enter) {
  // Components added by a handler join in with the next contact: the ones
  // told are those there now, in their order on the object.
  GameObject& object = area.gameObject();
  told_.clear();
  if (Entry* entry = const_cast<Entry*>(FindEntry(area))) {
    if (entry->listenersVersion != object.componentsVersion()) {
      entry->listeners.clear();
      for (const auto& c : object.components()) {
        if (auto* listener = dynamic_cast<TriggerListener*>(c.get())) entry->listeners.push_back({c.get(), listener});
      }
      entry->listenersVersion = object.componentsVersion();
    }
    told_ = entry->listeners;
  } else {
    // An area that left during this delivery still tells its own object.
    for (const auto& c : object.components()) {
      if (auto* listener = dynamic_cast<TriggerListener*>(c.get())) told_.push_back({c.get(), listener});
    }
  }
  // Handlers may register areas (the entries move) but never free a component.
  std::vector<Listener> listeners = std::move(told_);
  for (const Listener& l : listeners) {
    if (l.component->isDestroying()) continue;
    BoxTrigger2D* partner = other.get();
    if (!partner) break;
    if (enter) {
      l.listener->OnTriggerEnter2D(*partner);
    } else {
      l.listener->OnTriggerExit2D(*partner);
    }
  }
  told_ = std::move(listeners);  // keeps its storage for the next one
}

}  // namespace engine
