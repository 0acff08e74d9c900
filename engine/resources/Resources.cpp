/*
 * Turns resource paths into text files under the content folder and into prefabs held in a
 * registry. LoadText goes through Resolve, which checks the path as written and then again with
 * links followed, before the file's type is looked at and its contents read. Prefabs never touch
 * the disk: RegisterPrefab stores a builder under its path and LoadPrefab looks it up. The content
 * folder and the registry are function-local statics, created on first use.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Debug.h"

namespace engine {
namespace {
// A static inside a function, so a PrefabRegistration in another source file can use it during
// static initialisation, whatever the order of the files. std::less<> allows lookups by
// string_view without building a string.
std::map<std::string, Prefab, std::less<>>& Prefabs() {
  static std::map<std::string, Prefab, std::less<>> prefabs;
  return prefabs;
}

// Walks up from the program's own folder: for /opt/game/bin/app it tries /opt/game/bin, /opt/game
// and /opt, each with both layouts, and stops before the root. When nothing matches, or the link
// cannot be read, the folder fixed at build time is returned unchecked.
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

// A path as log lines quote it: in quotes, cut after 200 characters.
std::string Quoted(std::string_view path) {
  constexpr size_t kMost = 200;
  if (path.size() <= kMost) return "\"" + std::string(path) + "\"";
  return "\"" + std::string(path.substr(0, kMost)) + "...\" (" + std::to_string(path.size()) + " characters)";
}

// "Prefabs/Box/Green" gives "Green"; a path without a slash is returned whole.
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
  // Compares whole path parts, so a name such as "a..b" is allowed while "a/../b" is refused.
  for (const auto& part : relative) escapes = escapes || part == "..";
  if (escapes) {
    Debug::LogError("Resources: refused the path " + Quoted(path) + ": it leaves the content folder");
    return std::nullopt;
  }
  std::filesystem::path full = Folder() / relative;
  // += appends the text as it is, where / would start a new path part: "Levels/One" becomes
  // "Levels/One.txt".
  full += extension;
  // A link inside content/ must not lead out of it either. A path that cannot be resolved
  // (a loop of links, a name too long) is reported as what it is.
  std::error_code ec;
  // weakly_canonical accepts a path whose last parts do not exist, so a missing file gets through
  // here and is reported by LoadText. The root is resolved too, since the content folder may
  // itself be reached through a link.
  auto root = std::filesystem::weakly_canonical(Folder(), ec);
  auto real = ec ? std::filesystem::path() : std::filesystem::weakly_canonical(full, ec);
  if (ec) {
    Debug::LogError("Resources: cannot resolve the path " + Quoted(path) + ": " + ec.message());
    return std::nullopt;
  }
  // With the root /g/content, a link leading to /g/other/x.txt gives "../other/x.txt", whose first
  // part shows that it lies outside.
  auto rel = real.lexically_relative(root);
  if (rel.empty() || *rel.begin() == "..") {
    Debug::LogError("Resources: refused the path " + Quoted(path) + ": it leaves the content folder");
    return std::nullopt;
  }
  return full;
}

namespace {
// What a path that is not a regular file is, for the log line.
const char* KindOf(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::directory: return "a folder";
    case std::filesystem::file_type::fifo: return "a named pipe";
    case std::filesystem::file_type::socket: return "a socket";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return "a device";
    default: return "not a regular file";
  }
}
}  // namespace

std::optional<TextAsset> Resources::LoadText(std::string_view path) {
  auto file = Resolve(path, ".txt");
  if (!file) return std::nullopt;
  // Checked before opening: opening a named pipe would wait for a writer forever.
  std::error_code ec;
  const auto type = std::filesystem::status(*file, ec).type();
  // A missing file can set ec as well; it is let through here to get the milder warning below.
  if (ec && type != std::filesystem::file_type::not_found) {
    Debug::LogError("Resources: cannot read the text resource " + Quoted(path) + ": " + ec.message());
    return std::nullopt;
  }
  if (type == std::filesystem::file_type::not_found) {
    Debug::LogWarning("Resources: no text resource at " + Quoted(path));
    return std::nullopt;
  }
  if (type != std::filesystem::file_type::regular) {
    Debug::LogError("Resources: refused the text resource " + Quoted(path) + ": the file is " +
                    KindOf(type));
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream text;
  if (!in || !(text << in.rdbuf())) {
    // Inserting an empty buffer sets the fail bit on text, so an empty file ends up here like a
    // read error. Its size tells the two apart, and the caller gets an asset with empty text.
    if (in && std::filesystem::file_size(*file, ec) == 0) {
      Debug::LogError("Resources: the text resource " + Quoted(path) + " is empty");
      return TextAsset{LastPart(path), ""};
    }
    Debug::LogError("Resources: cannot read the text resource " + Quoted(path));
    return std::nullopt;
  }
  return TextAsset{LastPart(path), text.str()};
}

// Registering a path again replaces the earlier prefab.
void Resources::RegisterPrefab(std::string path, PrefabBuilder build) {
  std::string name = LastPart(path);
  Prefabs().insert_or_assign(path, Prefab{path, std::move(name), std::move(build)});
}

const Prefab* Resources::LoadPrefab(std::string_view path) {
  auto it = Prefabs().find(path);
  if (it == Prefabs().end()) {
    Debug::LogError("Resources: no prefab at " + Quoted(path));
    return nullptr;
  }
  // std::map does not move its entries, so the pointer stays valid when other prefabs are
  // registered.
  return &it->second;
}

bool Resources::HasPrefab(std::string_view path) { return Prefabs().find(path) != Prefabs().end(); }

std::vector<std::string> Resources::PrefabPaths() {
  std::vector<std::string> paths;
  for (const auto& [path, prefab] : Prefabs()) paths.push_back(path);
  return paths;
}

}  // namespace engine
