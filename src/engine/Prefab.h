#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;
class World;

// An object template: a function that builds one copy of the object (with
// its children and components) under a parent. World::Instantiate runs it
// in a build scope, so the copy's components wake with their fields wired.
struct Prefab {
  std::string name;
  std::function<GameObject&(World&, GameObject* parent)> build;
};

}  // namespace engine
