#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/Text.h"
#include "presentation/localization/StringKey.h"

namespace tritile {

// Marks the Text on its object as a fixed label showing `key`. The scene's
// Languages finds every one of them, on hidden objects too, rewrites the
// text in the player's language and gives it the language's font.
class Localized : public engine::Component {
 public:
  explicit Localized(StringKey shown) : key(shown) {}

  StringKey key;

  // The Text it translates; null when its object has none.
  engine::Text* label() const;

  std::string TypeName() const override { return "Localized"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;
};

}  // namespace tritile
