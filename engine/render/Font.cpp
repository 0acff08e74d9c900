/*
 * Finds, loads, measures, shapes and draws the glyphs of the game's typefaces. Get() keeps one
 * Font per FontFace: it tries the paths from Candidates(), then asks fontconfig, and hands the
 * file to Load(), which opens it with FreeType and wraps the same face for HarfBuzz. MetricsAt(),
 * Shape() and Rasterize() share that face and its current size, so each of them calls SetSize()
 * first. The FreeType library and the cache of faces are function-local statics made on first use.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <fontconfig/fontconfig.h>
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/core/Debug.h"

namespace engine {
namespace {
// Light hinting: stems snap to whole pixels vertically, advances stay as designed.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;

// The initialiser runs once, so a failed start is logged once and later calls return the same
// nullptr, on which Load() gives no font.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
      Debug::LogError("Font: FreeType does not start; no text is drawn");
      return static_cast<FT_Library>(nullptr);
    }
    return lib;
  }();
  return library;
}

int NextId() {
  static int next = 0;
  return ++next;
}

struct FaceFile {
  const char* family;  // fontconfig's name for it
  const char* style;
  std::array<const char*, 3> files;  // where Debian puts it
};
// The enum value is the index, so the rows must keep the order of FontFace: BodyBold is 2 and
// picks the Roboto Bold row. Count is not a valid argument.
const FaceFile& FileOf(FontFace face) {
  static const FaceFile kFiles[] = {
      {"Bebas Neue", "Regular",
       {"/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf", "/usr/share/fonts/truetype/bebas-neue/BebasNeue-Regular.ttf",
        "/usr/share/fonts/OTF/BebasNeue-Regular.otf"}},
      {"Roboto", "Regular",
       {"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
        "/usr/share/fonts/truetype/roboto/hinted/Roboto-Regular.ttf", "/usr/share/fonts/TTF/Roboto-Regular.ttf"}},
      {"Roboto", "Bold",
       {"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
        "/usr/share/fonts/truetype/roboto/hinted/Roboto-Bold.ttf", "/usr/share/fonts/TTF/Roboto-Bold.ttf"}},
  };
  return kFiles[static_cast<int>(face)];
}

// fontconfig's file for a family and style, if it has one of that family.
std::filesystem::path AskFontconfig(const FaceFile& f) {
  if (!FcInit()) return {};
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(f.family));
  FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(f.style));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::filesystem::path found;
  FcChar8* family = nullptr;
  FcChar8* file = nullptr;
  // FcFontMatch returns the nearest font even when the family is missing, so the family name is
  // compared and a substitute is refused.
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
      std::string_view(reinterpret_cast<const char*>(family)) == f.family &&
      FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    // The string belongs to the match, so it is copied before the pattern is destroyed.
    found = reinterpret_cast<const char*>(file);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return found;
}

struct Faces {
  std::array<std::shared_ptr<Font>, static_cast<size_t>(FontFace::Count)> loaded;
  std::array<bool, static_cast<size_t>(FontFace::Count)> tried{};
};
Faces& TheFaces() {
  static Faces faces;
  return faces;
}
}  // namespace

// The shaper holds its own reference to the face; FT_Done_Face gives back the one the Font holds.
Font::~Font() {
  if (buffer_) hb_buffer_destroy(buffer_);
  if (shaper_) hb_font_destroy(shaper_);
  if (face_) FT_Done_Face(face_);
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
  FT_Library lib = Library();
  if (!lib) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, file.c_str(), 0, &face) != 0) {
    Debug::LogError("Font: FreeType cannot read " + file.string() + "; no font from it");
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font());
  font->face_ = face;
  font->name_ = std::string(face->family_name ? face->family_name : "?") + " " + (face->style_name ? face->style_name : "");
  font->id_ = NextId();
  font->shaper_ = hb_ft_font_create_referenced(face);
  // The same flags as in Rasterize(), so the advances fit the glyph shapes that are drawn.
  hb_ft_font_set_load_flags(font->shaper_, kLoadFlags);
  font->buffer_ = hb_buffer_create();
  return font;
}

std::vector<std::filesystem::path> Font::Candidates(FontFace face) {
  const FaceFile& f = FileOf(face);
  std::vector<std::filesystem::path> out;
  if (const char* dir = std::getenv("VANTOR_FONT_DIR")) {
    // Only the file name is kept: with /opt/fonts, the first candidate for Title is
    // /opt/fonts/BebasNeue-Regular.otf.
    for (const char* path : f.files) out.push_back(std::filesystem::path(dir) / std::filesystem::path(path).filename());
  }
  for (const char* path : f.files) out.emplace_back(path);
  return out;
}

Font* Font::Get(FontFace face) {
  Faces& faces = TheFaces();
  const auto i = static_cast<size_t>(face);
  if (faces.tried[i]) return faces.loaded[i].get();
  // Set before the search, so a face that is not found is neither searched for nor logged again
  // until ResetFaces().
  faces.tried[i] = true;
  for (const auto& path : Candidates(face)) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) continue;
    // A file that exists but cannot be read does not end the search; the next candidate is tried.
    faces.loaded[i] = Load(path);
    if (faces.loaded[i]) return faces.loaded[i].get();
  }
  if (auto path = AskFontconfig(FileOf(face)); !path.empty()) faces.loaded[i] = Load(path);
  if (!faces.loaded[i]) {
    Debug::LogError(std::string("Font: ") + FileOf(face).family + " " + FileOf(face).style +
                    " is not installed (fonts-bebas-neue, fonts-roboto); its texts are not drawn");
  }
  return faces.loaded[i].get();
}

// Clears the tried flags too, so the next Get() searches again. Pointers that Get() returned
// earlier must not be used after this.
void Font::ResetFaces() { TheFaces() = Faces{}; }

void Font::SetSize(int pixelSize) {
  // size_ starts at 0 and the clamp gives at least 1, so the first call does set a size. HarfBuzz
  // must be told of a change, or it would go on shaping at the old scale.
  pixelSize = std::max(pixelSize, 1);
  if (pixelSize == size_) return;
  FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
  hb_ft_font_changed(shaper_);
  size_ = pixelSize;
}

Font::Metrics Font::MetricsAt(int pixelSize) {
  SetSize(pixelSize);
  // FreeType counts in 1/64 pixel: 1216 is 19 pixels. Its descender is negative below the
  // baseline, hence the changed sign.
  const FT_Size_Metrics& m = face_->size->metrics;
  return Metrics{static_cast<float>(m.ascender) / 64.f, static_cast<float>(-m.descender) / 64.f,
                 static_cast<float>(m.height) / 64.f};
}

void Font::Shape(std::string_view utf8, int pixelSize, std::vector<ShapedGlyph>& out) {
  out.clear();
  if (utf8.empty()) return;
  SetSize(pixelSize);
  hb_buffer_clear_contents(buffer_);
  hb_buffer_add_utf8(buffer_, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
  // Clearing the buffer also dropped direction, script and language, which hb_shape needs, so they
  // are guessed anew from each text.
  hb_buffer_guess_segment_properties(buffer_);
  hb_shape(shaper_, buffer_, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
  out.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    out.push_back(ShapedGlyph{info[i].codepoint, info[i].cluster, static_cast<float>(pos[i].x_advance) / 64.f,
                              static_cast<float>(pos[i].x_offset) / 64.f, static_cast<float>(pos[i].y_offset) / 64.f});
  }
}

bool Font::Rasterize(std::uint32_t glyph, int pixelSize, int outlinePixels, GlyphBitmap& out) {
  SetSize(pixelSize);
  out = GlyphBitmap{};
  if (FT_Load_Glyph(face_, glyph, kLoadFlags) != 0) return false;
  FT_Glyph image = nullptr;
  if (FT_Get_Glyph(face_->glyph, &image) != 0) return false;
  if (outlinePixels > 0) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(Library(), &stroker);
    FT_Stroker_Set(stroker, outlinePixels * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The stroker's radius is in 1/64 pixel, so 2 pixels are 128. This takes the outside border,
    // and the last argument frees the unstroked glyph.
    FT_Glyph_StrokeBorder(&image, stroker, false, true);
    FT_Stroker_Done(stroker);
  }
  if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
    // The conversion replaces the image only when it succeeds, so here the old one still has to be
    // freed.
    FT_Done_Glyph(image);
    return false;
  }
  auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(image);
  const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = static_cast<float>(bitmapGlyph->left);
  out.top = static_cast<float>(bitmapGlyph->top);
  out.coverage.resize(static_cast<size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    // A row may be padded, so the source steps by pitch while coverage is packed at exactly width
    // bytes a row.
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    std::copy_n(row, out.width, out.coverage.data() + static_cast<size_t>(y) * out.width);
  }
  FT_Done_Glyph(image);
  return true;
}

}  // namespace engine
