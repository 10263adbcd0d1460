#pragma once

#include "engine/Component.h"

namespace engine {

class GameObject;
class World;

// Makes its object a modal popup, panel or banner: while it is open (active
// and enabled) it is drawn above every object that is not modal, whatever
// its place among its siblings (World::ForEachInDrawOrder), and its
// rectangle is a screen blocker: a press inside it reaches only what lies
// inside the modal and is swallowed there when that is no button
// (PointerInput). A full-screen backdrop thus keeps the whole scene beneath
// from being pressed; a banner only the part it covers.
//
// A modal that stands for a pause (pausesPlay) holds the clocks of play
// while it is open: the components that run them ask PlayPaused and stand
// still until the last such modal has closed.
class Modal : public Component {
 public:
  bool pausesPlay = false;

  // Whether a modal that pauses play is open in the world.
  static bool PlayPaused(const World& world);
  // Whether `object` carries an enabled Modal, so it and its subtree are
  // lifted above the rest.
  static bool IsModal(const GameObject& object);

  std::string TypeName() const override { return "Modal"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool MakesObjectModal() const override { return enabled(); }

 private:
  // Whether this modal holds one of the world's pauses now; taken when it
  // opens, so a later change of pausesPlay cannot unbalance the count.
  bool holdsPause_ = false;
};

}  // namespace engine
