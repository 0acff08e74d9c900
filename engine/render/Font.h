#pragma once
// A typeface read by FreeType and shaped by HarfBuzz (kerning, ligatures): the glyphs of a
// text at a pixel size, their metrics, and their bitmaps (filled or as an outline ring) for
// the glyph atlas. Hinting is FreeType's light hinting: sharp horizontal stems, natural
// advances.
//
// The game's faces are found at run time among the installed fonts:
//   Title     Bebas Neue (fonts-bebas-neue): titles and the HUD's numbers
//   Body      Roboto (fonts-roboto): body text, the statistics overlay
//   BodyBold  Roboto Bold
// VANTOR_FONT_DIR names a folder searched first (file names as Debian installs them);
// fontconfig is asked when none of the usual paths has the file.
//
// Sizes are whole pixels of the target (interface sizes times the window's scale).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;
struct hb_buffer_t;

namespace engine {

enum class FontFace { Title, Body, BodyBold, Count };

// A glyph bitmap: one byte of coverage a pixel, rows from the top.
struct GlyphBitmap {
  int width = 0, height = 0;
  float left = 0.f, top = 0.f;  // pixels from the pen position to the bitmap's left edge and up to its top
  std::vector<std::uint8_t> coverage;
};

// One glyph of a shaped text.
struct ShapedGlyph {
  std::uint32_t glyph = 0;    // index in the font
  std::uint32_t cluster = 0;  // byte offset of its first character in the text
  float advance = 0.f;        // pixels the pen moves after it (kerning included)
  float offsetX = 0.f, offsetY = 0.f;  // pixels, y up
};

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // nullptr and a log line naming the file when FreeType cannot read it.
  static std::shared_ptr<Font> Load(const std::filesystem::path& file);
  // The game's face, loaded on first use; nullptr (logged once) when it is not installed.
  static Font* Get(FontFace face);
  // Where a face is looked for, in order (the first file that exists is used).
  static std::vector<std::filesystem::path> Candidates(FontFace face);
  // Forgets the loaded faces (tests).
  static void ResetFaces();

  const std::string& name() const { return name_; }
  int id() const { return id_; }  // small and unique per loaded font (glyph atlas keys)

  struct Metrics {
    float ascender = 0.f;   // pixels above the baseline
    float descender = 0.f;  // pixels below it (positive)
    float lineHeight = 0.f; // baseline to baseline
  };
  Metrics MetricsAt(int pixelSize);
  // The glyphs of one line of UTF-8 text (no line breaks) at a size. Bad UTF-8 bytes
  // become the replacement glyph.
  void Shape(std::string_view utf8, int pixelSize, std::vector<ShapedGlyph>& out);
  // The bitmap of a glyph, filled (outline 0) or the ring of an outline that many pixels
  // wide around it. False when FreeType cannot draw it.
  bool Rasterize(std::uint32_t glyph, int pixelSize, int outlinePixels, GlyphBitmap& out);

 private:
  Font() = default;
  void SetSize(int pixelSize);

  std::string name_;
  int id_ = 0;
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* shaper_ = nullptr;
  hb_buffer_t* buffer_ = nullptr;
  int size_ = 0;
};

}  // namespace engine
