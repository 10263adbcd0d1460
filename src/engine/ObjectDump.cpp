/*
 * Turns scene objects into JSON whose keys keep the order they are written in. ObjectFields and
 * ComponentFields describe one object or one component, while Object and Roots walk down whole
 * subtrees. Components being destroyed are left out, and each component adds its own values
 * through DescribeFields.
 */
#include "engine/ObjectDump.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

namespace {
nlohmann::ordered_json Point(Vec2 p) { return nlohmann::ordered_json::array({p.x, p.y}); }
}  // namespace

nlohmann::ordered_json ObjectDump::ObjectFields(const GameObject& object) {
  nlohmann::ordered_json fields;
  fields["name"] = object.name();
  fields["tag"] = object.tag();
  fields["layer"] = object.layer();
  fields["activeSelf"] = object.activeSelf();
  fields["activeInHierarchy"] = object.activeInHierarchy();
  fields["localPosition"] = Point(object.localPosition());
  fields["position"] = Point(object.position());
  fields["localScale"] = Point(object.localScale());
  fields["size"] = Point(object.size());
  fields["siblingIndex"] = object.GetSiblingIndex();
  fields["childCount"] = object.childCount();
  return fields;
}

nlohmann::ordered_json ObjectDump::ComponentFields(const GameObject& object,
                                                   std::string_view type) {
  // The object itself is asked for under this name, ahead of the search through its components.
  if (type == "GameObject") return ObjectFields(object);
  for (auto& component : object.components()) {
    // The first live match answers; a second component of the same type is not reached.
    if (component->isDestroying() || component->TypeName() != type) continue;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    fields["enabled"] = component->enabled();
    component->DescribeFields(fields);
    return fields;
  }
  // A JSON null tells "no such component" apart from one that has few fields.
  return nullptr;
}

nlohmann::ordered_json ObjectDump::Object(const GameObject& object) {
  nlohmann::ordered_json out;
  out["name"] = object.name();
  out["tag"] = object.tag();
  out["layer"] = object.layer();
  out["active"] = object.activeSelf();
  out["local"] = Point(object.localPosition());
  out["world"] = Point(object.position());
  nlohmann::ordered_json components = nlohmann::ordered_json::array();
  for (auto& component : object.components()) {
    if (component->isDestroying()) continue;
    nlohmann::ordered_json c;
    c["type"] = component->TypeName();
    // Type and enabled go in before DescribeFields, so they come first in the entry.
    c["enabled"] = component->enabled();
    component->DescribeFields(c);
    components.push_back(std::move(c));
  }
  out["components"] = std::move(components);
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  // Recurses in sibling order and includes inactive children. A leaf keeps the empty array made
  // above.
  for (int i = 0; i < object.childCount(); ++i) children.push_back(Object(*object.GetChild(i)));
  out["children"] = std::move(children);
  return out;
}

nlohmann::ordered_json ObjectDump::Roots(const World& world) {
  nlohmann::ordered_json roots = nlohmann::ordered_json::array();
  for (auto& root : world.roots()) roots.push_back(Object(*root));
  return roots;
}

}  // namespace engine
