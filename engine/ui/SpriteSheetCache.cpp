/*
 * Stores a drawn SpriteSheet as one binary file per key and reads it back, so an unchanged sprite
 * folder need not be drawn again. Write puts down a header, then the entries, then the pixels;
 * Read takes them in the same order, so the two must change together. The key sits both in the
 * file's name and in its header. Failure comes back as false, which leaves the caller to draw the
 * sheet instead. A successful write also clears out older sheets.
 */
#include "engine/ui/SpriteSheetCache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {
namespace {
constexpr char kMagic[4] = {'V', 'S', 'P', 'R'};
// Raise it when the byte layout changes: Read turns down a file with another number before it
// reads anything that depends on the layout.
constexpr std::uint32_t kVersion = 1;
constexpr size_t kKept = 3;  // sheets kept in the folder

// Copies the value's own memory, in this machine's byte order and type sizes, so T must be a plain
// value without pointers.
template <class T>
void Put(std::ofstream& out, const T& v) {
  out.write(reinterpret_cast<const char*>(&v), sizeof v);
}
template <class T>
bool Get(std::ifstream& in, T& v) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(&v), sizeof v));
}

// The fields come in Write's order: a 16-bit name length, the name, six floats, four ints. With
// four-byte floats and ints, an entry named "Icon_eye02" takes 2 + 10 + 40 = 52 bytes.
bool ReadEntry(std::ifstream& in, SpriteEntry& e) {
  std::uint16_t length = 0;
  if (!Get(in, length)) return false;
  e.name.resize(length);
  if (!in.read(e.name.data(), length)) return false;
  return Get(in, e.size.x) && Get(in, e.size.y) && Get(in, e.border.x) && Get(in, e.border.y) && Get(in, e.border.z) &&
         Get(in, e.border.w) && Get(in, e.x) && Get(in, e.y) && Get(in, e.width) && Get(in, e.height);
}
}  // namespace

std::filesystem::path SpriteSheetCache::DefaultFolder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vantor-drive";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "vantor-drive";
  return std::filesystem::temp_directory_path() / "vantor-drive-cache";
}

// The key is padded to 16 hex digits: 255 gives "sprites-00000000000000ff.sheet". Write's clean-up
// looks for this prefix and ending, so a new pattern must be changed there too.
std::filesystem::path SpriteSheetCache::FileFor(const std::filesystem::path& folder, std::uint64_t key) {
  char name[48];
  std::snprintf(name, sizeof name, "sprites-%016llx.sheet", static_cast<unsigned long long>(key));
  return folder / name;
}

bool SpriteSheetCache::Read(const std::filesystem::path& folder, std::uint64_t key, SpriteSheet& out) {
  std::ifstream in(FileFor(folder, key), std::ios::binary);
  if (!in) return false;
  char magic[4];
  std::uint32_t version = 0, count = 0;
  std::uint64_t stored = 0;
  SpriteSheet sheet;
  // The checks run left to right and stop at the first failure, so memcmp sees only bytes that
  // were really read. The limits come before the resizes below: at 16384 by 16384 the pixels take
  // 1 GiB, the most a header can ask for.
  if (!in.read(magic, 4) || std::memcmp(magic, kMagic, 4) != 0 || !Get(in, version) || version != kVersion ||
      !Get(in, stored) || stored != key || !Get(in, sheet.scale) || !Get(in, sheet.width) || !Get(in, sheet.height) ||
      !Get(in, count) || sheet.width <= 0 || sheet.height <= 0 || sheet.width > 16384 || sheet.height > 16384 ||
      count > 100000) {
    Debug::LogWarning("SpriteSheetCache: " + FileFor(folder, key).string() + " is not a sprite sheet; drawing it again");
    return false;
  }
  sheet.sprites.resize(count);
  for (SpriteEntry& e : sheet.sprites) {
    if (!ReadEntry(in, e)) return false;
  }
  sheet.pixels.resize(static_cast<size_t>(sheet.width) * sheet.height * 4);
  if (!in.read(reinterpret_cast<char*>(sheet.pixels.data()), static_cast<std::streamsize>(sheet.pixels.size()))) {
    Debug::LogWarning("SpriteSheetCache: " + FileFor(folder, key).string() + " is cut short; drawing it again");
    return false;
  }
  // Filled only now, so a failed read leaves the caller's sheet as it was.
  out = std::move(sheet);
  return true;
}

bool SpriteSheetCache::Write(const std::filesystem::path& folder, std::uint64_t key, const SpriteSheet& sheet) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const auto file = FileFor(folder, key);
  const auto aside = file.string() + ".part";
  {
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    if (!out) {
      Debug::LogWarning("SpriteSheetCache: cannot write " + aside + "; the sheet is drawn again next time");
      return false;
    }
    out.write(kMagic, 4);
    Put(out, kVersion);
    Put(out, key);
    Put(out, sheet.scale);
    Put(out, sheet.width);
    Put(out, sheet.height);
    Put(out, static_cast<std::uint32_t>(sheet.sprites.size()));
    for (const SpriteEntry& e : sheet.sprites) {
      Put(out, static_cast<std::uint16_t>(e.name.size()));
      out.write(e.name.data(), static_cast<std::streamsize>(e.name.size()));
      for (float v : {e.size.x, e.size.y, e.border.x, e.border.y, e.border.z, e.border.w}) Put(out, v);
      for (int v : {e.x, e.y, e.width, e.height}) Put(out, v);
    }
    out.write(reinterpret_cast<const char*>(sheet.pixels.data()), static_cast<std::streamsize>(sheet.pixels.size()));
    if (!out) {
      Debug::LogWarning("SpriteSheetCache: writing " + aside + " failed; the sheet is drawn again next time");
      std::filesystem::remove(aside, ec);
      return false;
    }
  }
  // The block above has closed the stream by now. A run that stops before this line leaves only
  // the .part file, which Read does not open.
  std::filesystem::rename(aside, file, ec);
  if (ec) return false;
  // Sheets of files that changed since are of no more use; the newest few stay (a full
  // screen and a window draw at different scales).
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> sheets;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("sprites-") && name.ends_with(".sheet")) sheets.emplace_back(entry.last_write_time(ec), entry.path());
  }
  std::sort(sheets.begin(), sheets.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  // Newest first, so of five sheets those at index 3 and 4 go. The one just written stays even if
  // its time sorts it later.
  for (size_t i = kKept; i < sheets.size(); ++i) {
    if (sheets[i].second != file) std::filesystem::remove(sheets[i].second, ec);
  }
  return true;
}

}  // namespace engine
