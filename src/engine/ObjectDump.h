#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class World;

// The object tree as JSON, for the driver, bug reports and tests: name, tag,
// layer, active flag, local and world position, the components with their
// key fields, and the children in sibling order.
class ObjectDump {
 public:
  static nlohmann::ordered_json Object(const GameObject& object);
  static nlohmann::ordered_json Roots(const World& world);
  // The fields of one component by its type name; "GameObject" names the
  // object's own fields. Null when there is no such component.
  static nlohmann::ordered_json ComponentFields(const GameObject& object, std::string_view type);
  static nlohmann::ordered_json ObjectFields(const GameObject& object);
};

}  // namespace engine
