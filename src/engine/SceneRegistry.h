#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// Scene names and the functions that build them in code. A builder creates
// the scene's objects and wires their fields; the world runs it inside a
// build scope, so every Awake sees a fully wired scene.
class SceneRegistry {
 public:
  using Builder = std::function<void(World&)>;

  void Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
  const Builder* Find(std::string_view name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (auto& [name, builder] : builders_) names.push_back(name);
    return names;
  }

 private:
  std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace engine
