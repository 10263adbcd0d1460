#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"

namespace tritile {

// The question face a tile may wear on the board: its picture stays hidden
// until it lands in the bar, where it flips (in a puff of smoke) to show it.
class QuestionSkin : public engine::Component {
 public:
  bool isQuestionTile = false;
  std::string originTileImg;

  // Wired by TileFactory.
  engine::Handle<engine::Image> faceImage;
  engine::Handle<engine::Image> picture;

  void AddQuestionSkin();
  void RemoveQuestionSkin();

  std::string TypeName() const override { return "QuestionSkin"; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void AddQuestionFlipSmoke();
};

}  // namespace tritile
