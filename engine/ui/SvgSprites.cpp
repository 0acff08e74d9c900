/*
 * Turns a folder of SVG files into a SpriteSheet. Read loads and sizes the files, ReadSlices gets
 * the borders, Key sums up both with the scale, and Measure or Draw builds the sheet. Draw works
 * in steps that rely on each other: pixel sizes, packing, allocating the image, rendering each
 * sprite into its place, then repeating the edges. The order of the sources carries through to the
 * entries, which is how Draw pairs the two lists.
 */
#include "engine/ui/SvgSprites.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/Debug.h"

namespace engine {
namespace {
constexpr std::uint64_t kFnvOffset = 1469598103934665603ull, kFnvPrime = 1099511628211ull;
constexpr int kSheetFormat = 1;  // bump when the drawing changes, so old caches are not used

// Folds in each byte by xor and then a multiply, so the order of the bytes and of the calls
// matters. The caller carries h from one call to the next.
void Hash(std::uint64_t& h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * kFnvPrime;
}

// The SVG's size in units, or false (logged) when it cannot be read or has none.
bool ReadSize(SvgSource& s) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(s.bytes.data(), s.bytes.size(), &error);
  if (!handle) {
    Debug::LogError("SvgSprites: " + s.file.string() + " is not an SVG librsvg can read (" +
                    (error ? error->message : "?") + "); skipped");
    if (error) g_error_free(error);
    return false;
  }
  double w = 0, h = 0;
  // Sizes in percent give no pixel size. The viewBox then stands in: a file with only viewBox="0 0
  // 24 16" counts as 24 by 16 units.
  bool sized = rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h);
  if (!sized) {
    gboolean hasW = false, hasH = false, hasBox = false;
    RsvgLength lw, lh;
    RsvgRectangle box;
    rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &lw, &hasH, &lh, &hasBox, &box);
    if (hasBox) {
      w = box.width;
      h = box.height;
      sized = true;
    }
  }
  g_object_unref(handle);
  if (!sized || w <= 0 || h <= 0) {
    Debug::LogError("SvgSprites: " + s.file.string() + " gives no width and height; skipped");
    return false;
  }
  s.size = vec2(static_cast<float>(w), static_cast<float>(h));
  return true;
}

// cairo's premultiplied ARGB words (rows from the top) into RGBA bytes at (x, y) of the
// sheet (rows from the bottom).
void CopyInto(SpriteSheet& sheet, const unsigned char* data, int stride, int w, int h, int x, int y) {
  for (int row = 0; row < h; ++row) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(row) * stride);
    // Flips the rows: with y = 2 and h = 8, source row 0 lands in sheet row 9 and source row 7 in
    // sheet row 2.
    std::uint8_t* dst = &sheet.pixels[(static_cast<size_t>(y + h - 1 - row) * sheet.width + x) * 4];
    for (int col = 0; col < w; ++col) {
      const std::uint32_t argb = src[col];
      // The shifts work on the word's value, not its bytes in memory, so the result is the same on
      // little and big endian machines.
      dst[col * 4 + 0] = static_cast<std::uint8_t>(argb >> 16);
      dst[col * 4 + 1] = static_cast<std::uint8_t>(argb >> 8);
      dst[col * 4 + 2] = static_cast<std::uint8_t>(argb);
      dst[col * 4 + 3] = static_cast<std::uint8_t>(argb >> 24);
    }
  }
}

bool Render(const SvgSource& s, SpriteSheet& sheet, const SpriteEntry& e) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.width, e.height);
  cairo_t* cr = cairo_create(surface);
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(s.bytes.data(), s.bytes.size(), &error);
  // The document is fitted into this viewport, so it is drawn at its final pixel size and not
  // enlarged afterwards.
  RsvgRectangle viewport{0.0, 0.0, static_cast<double>(e.width), static_cast<double>(e.height)};
  const bool ok = handle && rsvg_handle_render_document(handle, cr, &viewport, &error);
  if (!ok) {
    Debug::LogError("SvgSprites: " + s.file.string() + " cannot be drawn (" + (error ? error->message : "?") +
                    "); it shows empty");
  }
  if (error) g_error_free(error);
  if (handle) g_object_unref(handle);
  // cairo may hold drawing back, so the flush must come before the pixels are read, and the
  // surface must live until the copy is done.
  cairo_surface_flush(surface);
  CopyInto(sheet, cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface), e.width, e.height,
           e.x, e.y);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return ok;
}

// Repeats a sprite's edge pixels into the padding around it, so bilinear sampling at its
// edge does not bleed in its neighbours (or black).
void Extrude(SpriteSheet& sheet, const SpriteEntry& e) {
  auto px = [&](int x, int y) { return &sheet.pixels[(static_cast<size_t>(y) * sheet.width + x) * 4]; };
  // One pixel is written on each side, half of kPadding, so the borders of two neighbours meet
  // without overlapping.
  for (int y = e.y; y < e.y + e.height; ++y) {
    std::copy_n(px(e.x, y), 4, px(e.x - 1, y));
    std::copy_n(px(e.x + e.width - 1, y), 4, px(e.x + e.width, y));
  }
  // Starts one pixel to the left and ends one to the right, so it also copies the side pixels just
  // written and fills the corners.
  for (int x = e.x - 1; x <= e.x + e.width; ++x) {
    std::copy_n(px(x, e.y), 4, px(x, e.y - 1));
    std::copy_n(px(x, e.y + e.height - 1), 4, px(x, e.y + e.height));
  }
}

// Shelves of sprites sorted by height, in a sheet as wide as a square of their area needs.
void Pack(SpriteSheet& sheet) {
  // Pointers into sheet.sprites let the packing sort by height without disturbing the name order;
  // the vector must not grow while they are in use.
  std::vector<SpriteEntry*> order;
  double area = 0;
  int widest = 0;
  for (SpriteEntry& e : sheet.sprites) {
    order.push_back(&e);
    area += static_cast<double>(e.width + SvgSprites::kPadding) * (e.height + SvgSprites::kPadding);
    widest = std::max(widest, e.width + 2 * SvgSprites::kPadding);
  }
  // Doubles until the widest sprite fits and the square has a quarter more room than the sprites
  // need. An area of 60000 asks for 75000, more than 256 * 256 = 65536, so the width becomes 512.
  sheet.width = 256;
  while (sheet.width < widest || static_cast<double>(sheet.width) * sheet.width < area * 1.25) sheet.width *= 2;
  std::stable_sort(order.begin(), order.end(), [](const SpriteEntry* a, const SpriteEntry* b) { return a->height > b->height; });
  int x = SvgSprites::kPadding, y = SvgSprites::kPadding, shelf = 0;
  for (SpriteEntry* e : order) {
    // In a sheet 256 wide, a sprite 100 wide still fits at x = 154 (154 + 100 + 2 = 256); at 155
    // it starts a new shelf.
    if (x + e->width + SvgSprites::kPadding > sheet.width) {
      x = SvgSprites::kPadding;
      y += shelf + SvgSprites::kPadding;
      shelf = 0;
    }
    e->x = x;
    e->y = y;
    x += e->width + SvgSprites::kPadding;
    shelf = std::max(shelf, e->height);
  }
  // Rounds up to a multiple of 4: y = 2 and shelf = 9 need 13 rows and get 16.
  sheet.height = (y + shelf + SvgSprites::kPadding + 3) / 4 * 4;
}

// Keeps the order of the sources and leaves out the invalid ones; Draw counts on both. Places and
// pixel sizes stay 0.
SpriteSheet Entries(const std::vector<SvgSource>& sources, const std::map<std::string, vec4>& slices) {
  SpriteSheet sheet;
  for (const SvgSource& s : sources) {
    if (!s.valid) continue;
    SpriteEntry e;
    e.name = s.name;
    e.size = s.size;
    if (auto it = slices.find(s.name); it != slices.end()) e.border = it->second;
    sheet.sprites.push_back(e);
  }
  return sheet;
}
}  // namespace

std::vector<SvgSource> SvgSprites::Read(const std::filesystem::path& folder) {
  std::vector<SvgSource> out;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    Debug::LogWarning("SvgSprites: no sprite folder " + folder.string() + "; every sprite draws as a placeholder");
    return out;
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
    SvgSource s;
    s.name = entry.path().stem().string();
    s.file = entry.path();
    std::ifstream in(entry.path(), std::ios::binary);
    s.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that fails stays in the list, marked invalid, so its bytes still count in Key.
    s.valid = ReadSize(s);
    out.push_back(std::move(s));
  }
  // A directory is listed in no fixed order; without the sort the same folder could give different
  // keys.
  std::sort(out.begin(), out.end(), [](const SvgSource& a, const SvgSource& b) { return a.name < b.name; });
  return out;
}

// `text` gets the raw file, comments included, so even an edited comment changes Key. A name
// listed twice keeps its later valid line.
std::map<std::string, vec4> SvgSprites::ReadSlices(const std::filesystem::path& file, std::string* text) {
  std::map<std::string, vec4> out;
  std::ifstream in(file);
  if (!in) return out;  // no sliced sprites
  std::ostringstream all;
  all << in.rdbuf();
  if (text) *text = all.str();
  std::istringstream lines(all.str());
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string name, extra;
    float left = 0, top = 0, right = 0, bottom = 0;
    if (!(words >> name)) continue;
    if (!(words >> left >> top >> right >> bottom) || (words >> extra) || left < 0 || top < 0 || right < 0 || bottom < 0) {
      Debug::LogError("SvgSprites: " + file.string() + " line " + std::to_string(number) +
                      " is not \"Name left top right bottom\" (four numbers, none negative); skipped");
      continue;
    }
    // The order changes here: "Box 4 8 6 10" becomes (4, 10, 6, 8).
    out[name] = vec4(left, bottom, right, top);
  }
  return out;
}

std::uint64_t SvgSprites::Key(const std::vector<SvgSource>& sources, const std::string& slicesText, float scale) {
  std::uint64_t h = kFnvOffset;
  Hash(h, &kSheetFormat, sizeof kSheetFormat);
  Hash(h, &scale, sizeof scale);
  for (const SvgSource& s : sources) {
    // The + 1 takes in the string's closing zero byte, which marks where the name ends and the
    // file's contents begin.
    Hash(h, s.name.data(), s.name.size() + 1);
    Hash(h, s.bytes.data(), s.bytes.size());
  }
  Hash(h, slicesText.data(), slicesText.size());
  return h;
}

SpriteSheet SvgSprites::Measure(const std::vector<SvgSource>& sources, const std::map<std::string, vec4>& slices) {
  return Entries(sources, slices);
}

SpriteSheet SvgSprites::Draw(const std::vector<SvgSource>& sources, const std::map<std::string, vec4>& slices, float scale) {
  SpriteSheet sheet = Entries(sources, slices);
  sheet.scale = scale;
  for (SpriteEntry& e : sheet.sprites) {
    // The 0.01 absorbs float noise: 40.001 gives 40 pixels, while 41.25 gives 42. A tiny sprite
    // still gets one pixel.
    e.width = std::max(1, static_cast<int>(std::ceil(e.size.x * scale - 0.01f)));
    e.height = std::max(1, static_cast<int>(std::ceil(e.size.y * scale - 0.01f)));
  }
  SpriteEntry missing;  // the magenta square
  missing.size = vec2(8.f);
  missing.width = missing.height = 8;
  // An empty name sorts first, so the list stays sorted; the valid sources now start at index 1.
  sheet.sprites.insert(sheet.sprites.begin(), missing);
  Pack(sheet);
  sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
  for (int y = 0; y < missing.height; ++y) {
    for (int x = 0; x < missing.width; ++x) {
      // The place comes from sprites[0] because Pack set it there; the local `missing` is only the
      // copy from before.
      std::uint8_t* p = &sheet.pixels[(static_cast<size_t>(sheet.sprites[0].y + y) * sheet.width + sheet.sprites[0].x + x) * 4];
      p[0] = 255, p[1] = 0, p[2] = 255, p[3] = 255;
    }
  }
  size_t next = 0;
  for (const SvgSource& s : sources) {
    if (!s.valid) continue;
    // `next` moves only for valid sources, as in Entries: if the second of three files is invalid,
    // the third gets entry 2.
    const SpriteEntry& e = sheet.sprites[++next];
    Render(s, sheet, e);
  }
  for (const SpriteEntry& e : sheet.sprites) Extrude(sheet, e);
  return sheet;
}

}  // namespace engine
