#pragma once
// Loading by resource path (no extension): text assets from the content folder, and
// prefabs from factories registered by path. A path that would leave the content folder
// is refused with a log line; a missing resource returns nothing and logs.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Prefab.h"

namespace engine {

class GameObject;

struct TextAsset {
  std::string name;  // last part of the path
  std::string text;
};

class Resources {
 public:
  // The content folder: set by the app (--content-dir), else found next to the program or
  // in the source tree.
  static void SetContentFolder(const std::filesystem::path& folder);
  static const std::filesystem::path& ContentFolder();

  // content/<path>.txt, or nothing (logged) when missing or refused.
  static std::optional<TextAsset> LoadText(std::string_view path);
  // The file a resource path names, or nothing when the path leaves the content folder.
  static std::optional<std::filesystem::path> Resolve(std::string_view path, std::string_view extension);

  static void RegisterPrefab(std::string path, PrefabBuilder build);
  static const Prefab* LoadPrefab(std::string_view path);
  static bool HasPrefab(std::string_view path);
  static std::vector<std::string> PrefabPaths();

  // Kept for code written against engines that cache assets; our assets are not cached.
  static void UnloadUnusedAssets() {}
};

// Registers a prefab factory at static-initialisation time:
//   static engine::PrefabRegistration reg("Prefabs/Box/Green", &BuildGreenBox);
struct PrefabRegistration {
  PrefabRegistration(std::string path, PrefabBuilder build) { Resources::RegisterPrefab(std::move(path), std::move(build)); }
};

}  // namespace engine
