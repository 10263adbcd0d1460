/*
 * Looks up the Text on the same object at every call instead of keeping a pointer, and dumps the
 * key by its table's name.
 */
#include "presentation/localization/Localized.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"

namespace tritile {

engine::Text* Localized::label() const { return gameObject().GetComponent<engine::Text>(); }

void Localized::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["table"] = std::string(key.TableName());
  fields["column"] = key.column;
  if (!key.suffix.empty()) fields["suffix"] = std::string(key.suffix);
}

}  // namespace tritile
