#pragma once

#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class TriggerSystem;

// A box-shaped trigger area on its object's layer (`gameObject().layer()`).
//
// The box is given in the object's local units: its size (the object's
// `size()` unless set) and the offset of its centre from the object's
// position. In the world it sits at the transformed offset, scaled by the
// object's lossy scale; rotation is ignored, boxes stay axis-aligned.
//
// Contract: while the area is active and enabled it takes part in the
// trigger pass of every frame (TriggerSystem), which tells the TriggerListener
// components of both objects when two areas start and stop overlapping.
// Disabling the area, deactivating its object or an ancestor, or destroying
// it ends all of its contacts at that moment.
class BoxTrigger2D : public Component {
 public:
  BoxTrigger2D() = default;
  explicit BoxTrigger2D(Vec2 size, Vec2 offset = {}) : size_(size), offset_(offset) {}

  Vec2 size() const;
  void SetSize(Vec2 size) {
    size_ = size;
    ++shapeVersion_;
  }
  // Back to following the object's size.
  void UseObjectSize() {
    size_.reset();
    ++shapeVersion_;
  }
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset) {
    offset_ = offset;
    ++shapeVersion_;
  }

  // The box in world units, as the trigger pass sees it.
  Rect WorldBox() const;
  Rect WorldBox(const Affine2& worldMatrix) const;

  std::string TypeName() const override { return "BoxTrigger2D"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Leave();

  friend class TriggerSystem;

  std::optional<Vec2> size_;
  Vec2 offset_;
  TriggerSystem* system_ = nullptr;  // set while registered
  std::uint32_t slot_ = 0;           // the system's record of this area while registered
  std::uint32_t shapeVersion_ = 0;   // moves on with every change of size or offset
};

}  // namespace engine
