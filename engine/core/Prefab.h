#pragma once
// A prefab: a named recipe that fills a fresh game object with its components and children.
// Instantiate makes copies of it; Resources keeps the registered ones by resource path.
#include <functional>
#include <string>

namespace engine {

class GameObject;

// Fills a freshly made game object (named after the prefab) with its components and
// children. Runs inside Instantiate; lifecycle calls follow once the whole tree is built.
using PrefabBuilder = std::function<void(GameObject& root)>;

struct Prefab {
  std::string path;
  std::string name;  // last part of the path; copies are named name + "(Clone)"
  PrefabBuilder build;
};

}  // namespace engine
