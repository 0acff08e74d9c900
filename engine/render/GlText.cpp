/*
 * Bakes the characters 32 to 127 of a TrueType font into a one-channel texture and draws strings
 * from it as a single batch of triangles. Init must have returned true before Draw is called,
 * since Draw reads the baked metrics, texture, program and vertex array it leaves behind. Draw
 * goes over the text twice: first to size the dark band, then to add a quad per character. Both
 * functions need the GL context to be current.
 */
#include "engine/render/GlText.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/core/Debug.h"
#include "engine/render/GlResources.h"

namespace engine {
namespace {
constexpr int kAtlas = 512;
constexpr float kPixelHeight = 16.f;
constexpr int kFirstChar = 32, kCharCount = 96;

// The included file has to be a C++ string literal itself, because it is pasted in as the
// initializer.
const char* kVert =
#include "engine/render/shaders/Overlay.vert"
    ;
const char* kFrag =
#include "engine/render/shaders/Overlay.frag"
    ;

// Mirrors gl::Vertex so that SetupVertexLayout serves both: pad fills the place of the normal. The
// assert below compares sizes only (36 bytes), so the field order has to be kept in step by hand.
struct TextVertex {
  float x, y, z, pad[3];
  float u, v;
  unsigned char color[4];
};
static_assert(sizeof(TextVertex) == sizeof(gl::Vertex));
}  // namespace

std::vector<std::string> GlText::FontCandidates() {
  std::vector<std::string> out;
  if (const char* env = std::getenv("VANTOR_FONT")) out.emplace_back(env);
  out.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  out.emplace_back("/usr/share/fonts/TTF/DejaVuSans.ttf");
  out.emplace_back("/usr/share/fonts/dejavu/DejaVuSans.ttf");
  return out;
}

bool GlText::Init() {
  std::vector<unsigned char> font;
  for (const auto& path : FontCandidates()) {
    // The first path that opens ends the search. If none does, font stays empty and the check
    // below reports it.
    std::ifstream in(path, std::ios::binary);
    if (!in) continue;
    font.assign(std::istreambuf_iterator<char>(in), {});
    break;
  }
  if (font.empty()) {
    Debug::LogWarning("GlText: DejaVu Sans not found (install fonts-dejavu-core); no overlay text");
    return false;
  }
  std::vector<unsigned char> atlas(kAtlas * kAtlas, 0);
  bakedChars_.resize(sizeof(stbtt_bakedchar) * kCharCount);
  auto* chars = reinterpret_cast<stbtt_bakedchar*>(bakedChars_.data());
  // Baking starts at row 4 and gets 508 rows, which keeps the top rows free for the solid block
  // written below.
  if (stbtt_BakeFontBitmap(font.data(), 0, kPixelHeight, atlas.data() + kAtlas * 4, kAtlas, kAtlas - 4, kFirstChar,
                           kCharCount, chars) == 0) {
    Debug::LogWarning("GlText: font could not be baked; no overlay text");
    return false;
  }
  // The baked rows count from the pointer passed in, four rows into the atlas. A glyph baked at y0
  // = 1 really lies at row 5, so without this shift its texture coordinates would be four rows
  // off.
  for (auto& c : std::span(chars, kCharCount)) { c.y0 += 4; c.y1 += 4; }
  for (int y = 0; y < 3; ++y) for (int x = 0; x < 3; ++x) atlas[y * kAtlas + x] = 255;  // solid texel for the band
  texture_ = gl::NewTexture();
  glBindTexture(GL_TEXTURE_2D, texture_.get());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlas, kAtlas, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.data());
  // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps; without this the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (!program_.Build("Overlay", std::string(gl::ShaderPrelude()) + kVert, std::string(gl::ShaderPrelude()) + kFrag)) {
    return false;
  }
  screenLoc_ = program_.Loc("u_Screen");
  vao_ = gl::NewVertexArray();
  glBindVertexArray(vao_.get());
  vbo_ = gl::NewBuffer();
  // Attribute pointers go into the bound vertex array and refer to the buffer bound at that
  // moment, so both binds come before the layout.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
  gl::SetupVertexLayout();
  glBindVertexArray(0);
  return true;
}

GlText::~GlText() = default;

void GlText::Draw(const std::string& text, int width, int height) {
  auto* chars = reinterpret_cast<const stbtt_bakedchar*>(bakedChars_.data());
  std::vector<TextVertex> verts;
  // Corners run a top left, b top right, d bottom right, e bottom left; the two triangles share
  // the diagonal a-d.
  auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                  const unsigned char (&c)[4]) {
    TextVertex a{x0, y0, 0, {}, u0, v0, {c[0], c[1], c[2], c[3]}}, b{x1, y0, 0, {}, u1, v0, {c[0], c[1], c[2], c[3]}};
    TextVertex d{x1, y1, 0, {}, u1, v1, {c[0], c[1], c[2], c[3]}}, e{x0, y1, 0, {}, u0, v1, {c[0], c[1], c[2], c[3]}};
    verts.insert(verts.end(), {a, b, d, a, d, e});
  };
  int lines = 1;
  float widest = 0.f, x = 8.f;
  for (char ch : text) {
    if (ch == '\n') { ++lines; widest = std::max(widest, x); x = 8.f; continue; }
    // Must advance just as the drawing loop does, or the band would not match the text. Bytes
    // outside 32 to 127, such as those of multi-byte UTF-8, take no space in either loop.
    if (ch >= kFirstChar && ch < kFirstChar + kCharCount) x += chars[ch - kFirstChar].xadvance;
  }
  widest = std::max(widest, x);
  const unsigned char band[4] = {0, 0, 0, 150}, white[4] = {255, 255, 255, 255};
  float texel = 1.f / kAtlas;
  // Added first so the glyphs blend over it. Two lines give a height of 2 * 19 + 10 = 48, with
  // baselines at 20 and 39. The texture coordinates span texel 1, whose neighbours are solid too,
  // so linear filtering still reads full coverage.
  quad(0, 0, widest + 8.f, lines * 19.f + 10.f, texel, texel, texel * 2, texel * 2, band);
  float px = 8.f, py = 20.f;
  for (char ch : text) {
    if (ch == '\n') { px = 8.f; py += 19.f; continue; }
    if (ch < kFirstChar || ch >= kFirstChar + kCharCount) continue;
    stbtt_aligned_quad q;
    // Moves px on by the character's advance; py is the baseline and stays put.
    stbtt_GetBakedQuad(chars, kAtlas, kAtlas, ch - kFirstChar, &px, &py, &q, 1);
    quad(q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1, white);
  }
  program_.Use();
  glUniform2f(screenLoc_, static_cast<float>(width), static_cast<float>(height));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_.get());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(TextVertex)), verts.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size()));
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
