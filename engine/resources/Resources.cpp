#include "engine/resources/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Debug.h"

namespace engine {
namespace {
std::map<std::string, Prefab, std::less<>>& Prefabs() {
  static std::map<std::string, Prefab, std::less<>> prefabs;
  return prefabs;
}

std::filesystem::path FindContentFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
      if (std::filesystem::is_directory(dir / "content" / "GameData")) return dir / "content";
      if (std::filesystem::is_directory(dir / "share" / "vantor-drive" / "content")) {
        return dir / "share" / "vantor-drive" / "content";
      }
    }
  }
  return VANTOR_SOURCE_CONTENT_DIR;
}

std::filesystem::path& Folder() {
  static std::filesystem::path folder = FindContentFolder();
  return folder;
}

std::string LastPart(std::string_view path) {
  auto slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

void Resources::SetContentFolder(const std::filesystem::path& folder) { Folder() = folder; }
const std::filesystem::path& Resources::ContentFolder() { return Folder(); }

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path, std::string_view extension) {
  std::filesystem::path relative(path);
  bool escapes = path.empty() || relative.is_absolute() || path.find('\\') != std::string_view::npos ||
                 path.find('\0') != std::string_view::npos;
  for (const auto& part : relative) escapes = escapes || part == "..";
  if (escapes) {
    Debug::LogError("Resources: refused the path \"" + std::string(path) + "\": it leaves the content folder");
    return std::nullopt;
  }
  std::filesystem::path full = Folder() / relative;
  full += extension;
  // A link inside content/ must not lead out of it either.
  std::error_code ec;
  auto root = std::filesystem::weakly_canonical(Folder(), ec);
  auto real = std::filesystem::weakly_canonical(full, ec);
  auto rel = real.lexically_relative(root);
  if (ec || rel.empty() || *rel.begin() == "..") {
    Debug::LogError("Resources: refused the path \"" + std::string(path) + "\": it leaves the content folder");
    return std::nullopt;
  }
  return full;
}

std::optional<TextAsset> Resources::LoadText(std::string_view path) {
  auto file = Resolve(path, ".txt");
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    Debug::LogWarning("Resources: no text resource at \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return TextAsset{LastPart(path), text.str()};
}

void Resources::RegisterPrefab(std::string path, PrefabBuilder build) {
  std::string name = LastPart(path);
  Prefabs().insert_or_assign(path, Prefab{path, std::move(name), std::move(build)});
}

const Prefab* Resources::LoadPrefab(std::string_view path) {
  auto it = Prefabs().find(path);
  if (it == Prefabs().end()) {
    Debug::LogError("Resources: no prefab at \"" + std::string(path) + "\"");
    return nullptr;
  }
  return &it->second;
}

bool Resources::HasPrefab(std::string_view path) { return Prefabs().find(path) != Prefabs().end(); }

std::vector<std::string> Resources::PrefabPaths() {
  std::vector<std::string> paths;
  for (const auto& [path, prefab] : Prefabs()) paths.push_back(path);
  return paths;
}

}  // namespace engine
