/*
 * Paints a top view of a built scene with cairo and hands it to the HUD as a texture. Build picks
 * the covered length with MapLength, and Draw paints land, blocks, roads and garages in that
 * order, each layer over the last. A single Projection maps world metres to pixels for all of
 * them, and CopyPixels then moves the finished image into the texture. The MapPicture stores the
 * same length the picture was drawn with, since the two belong together.
 */
#include "scenes/SceneMapPicture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "data/GameEnums.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "hud/MapPicture.h"
#include "scenes/SceneRoadNetwork.h"

using engine::vec2;
using engine::vec3;

namespace {
// Channels run from 0 to 1, as cairo expects.
struct Colour {
  double r, g, b;
};
constexpr Colour kLand{0.20, 0.27, 0.22};
constexpr Colour kSea{0.10, 0.26, 0.42};
constexpr Colour kBlock{0.27, 0.31, 0.33};
constexpr Colour kPark{0.22, 0.42, 0.24};
constexpr Colour kBuilding{0.40, 0.44, 0.48};
constexpr Colour kRoadEdge{0.10, 0.11, 0.12};
constexpr Colour kRoad{0.80, 0.82, 0.84};
constexpr Colour kGarage{1.00, 0.60, 0.15};

// World metres to picture pixels (cairo's y runs down, the world's z up).
struct Projection {
  // Pixels per metre, and the pixel of the world origin on both axes. A 1024 pixel picture of 500
  // m has scale 2.048 and half 512, so (-200, 200) lands at (102.4, 102.4).
  double scale = 1.0, half = 0.0;
  vec2 operator()(float x, float z) const {
    return vec2(static_cast<float>(half + x * scale), static_cast<float>(half - z * scale));
  }
};

void SetColour(cairo_t* cr, Colour c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void Polygon(cairo_t* cr, const Projection& p, const std::vector<vec2>& points) {
  // Fewer than three points enclose no area.
  if (points.size() < 3) return;
  for (size_t i = 0; i < points.size(); ++i) {
    const vec2 q = p(points[i].x, points[i].y);
    if (i == 0) cairo_move_to(cr, q.x, q.y);
    else cairo_line_to(cr, q.x, q.y);
  }
  cairo_close_path(cr);
  // Filling also clears the path, so the next shape starts afresh.
  cairo_fill(cr);
}

void DrawLand(cairo_t* cr, const BuiltScene& s, const Projection& p, int pixels) {
  SetColour(cr, kLand);
  cairo_paint(cr);
  if (!s.layout.hasSea) return;
  SetColour(cr, kSea);
  const vec2 coast = p(0.f, s.layout.coastZ);
  // The sea runs from the top of the picture down to the coast. The clamp gives height 0 when the
  // coast lies beyond the top edge. For the Seaport, 456 m across, the coast at 110 m falls near
  // row 265.
  cairo_rectangle(cr, 0, 0, pixels, std::clamp<double>(coast.y, 0.0, pixels));
  cairo_fill(cr);
}

// A block shows as town when its buildings cover a tenth of it, else as open green.
void DrawBlocks(cairo_t* cr, const BuiltScene& s, const Projection& p) {
  std::vector<float> covered(s.graph.blocks().size(), 0.f);
  for (const auto& lot : s.contents.buildings) {
    // Lots without a valid block index add to no block, yet their footprints are still drawn
    // below.
    if (lot.block >= 0 && lot.block < static_cast<int>(covered.size())) covered[lot.block] += lot.width * lot.depth;
  }
  for (const RoadBlock& block : s.graph.blocks()) {
    // Uses block.id as the index, so ids must run from 0 without gaps. A block of 8000 square
    // metres needs 800: three lots of 18 by 18 m (972) make it town, two (648) leave it green.
    SetColour(cr, covered[block.id] >= 0.1f * block.area ? kBlock : kPark);
    Polygon(cr, p, block.kerb);
  }
  SetColour(cr, kBuilding);
  // Buildings wait until all the blocks are filled, so no block can paint over them.
  for (const auto& lot : s.contents.buildings) Polygon(cr, p, lot.footprint);
}

void DrawRoads(cairo_t* cr, const BuiltScene& s, const Projection& p) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // All dark edges go down before any road surface. Drawing each road complete in turn would put
  // the dark edge of a later road across an earlier one at their junction.
  for (int pass = 0; pass < 2; ++pass) {
    SetColour(cr, pass == 0 ? kRoadEdge : kRoad);
    for (const RoadEdge& e : s.graph.edges()) {
      const vec3 a = s.graph.node(e.from).position, b = s.graph.node(e.to).position;
      const vec2 qa = p(a.x, a.z), qb = p(b.x, b.z);
      const double width = e.width() * p.scale;
      // Thin country roads stay readable: at least 4 pixels of road inside a dark edge.
      cairo_set_line_width(cr, pass == 0 ? std::max(6.0, width + 2.0) : std::max(4.0, width));
      cairo_move_to(cr, qa.x, qa.y);
      cairo_line_to(cr, qb.x, qb.y);
      cairo_stroke(cr);
    }
  }
}

void DrawGarages(cairo_t* cr, const BuiltScene& s, const Projection& p) {
  for (const auto& g : s.garages) {
    const vec2 q = p(g.position.x, g.position.z);
    SetColour(cr, kRoadEdge);
    // The radii are in pixels, so garages keep their size at any map scale, with a 2 pixel dark
    // rim.
    cairo_arc(cr, q.x, q.y, 9.0, 0.0, 2.0 * M_PI);
    cairo_fill(cr);
    SetColour(cr, kGarage);
    cairo_arc(cr, q.x, q.y, 7.0, 0.0, 2.0 * M_PI);
    cairo_fill(cr);
  }
}

// Cairo's premultiplied native-endian ARGB rows, top first, into RGBA rows from the bottom.
void CopyPixels(cairo_surface_t* surface, engine::Texture2D& texture) {
  // Cairo may hold back drawing, so it must be flushed before its memory is read directly.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<std::uint8_t>& out = texture.EditPixels();
  for (int y = 0; y < h; ++y) {
    // The stride counts bytes and may exceed w * 4, so the row is found on the byte pointer before
    // the cast.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    // Flips the picture: cairo's row 0 goes to texture row h - 1.
    std::uint8_t* dst = out.data() + static_cast<size_t>(h - 1 - y) * w * 4;
    for (int x = 0; x < w; ++x) {
      const std::uint32_t argb = row[x];
      dst[x * 4 + 0] = static_cast<std::uint8_t>(argb >> 16);
      dst[x * 4 + 1] = static_cast<std::uint8_t>(argb >> 8);
      dst[x * 4 + 2] = static_cast<std::uint8_t>(argb);
      // The RGB24 format leaves its top byte undefined, so alpha is set here and not copied.
      dst[x * 4 + 3] = 255;
    }
  }
  texture.Apply();
}
}  // namespace

// The roads decide: the picture reaches a little beyond the farthest junction, so the
// full map shows the drivable part of the scene as large as it fits.
float SceneMapPicture::MapLength(const BuiltScene& s) {
  // The floor keeps the length at 170 m or more, so Draw never divides by zero with it. The City's
  // farthest coordinate is 200, which gives 2 * (220 + 30) = 500 m.
  float reach = 50.f;
  for (const RoadNode& n : s.graph.nodes()) reach = std::max({reach, std::fabs(n.position.x), std::fabs(n.position.z)});
  return 2.f * (reach * 1.1f + 30.f);
}

std::shared_ptr<engine::Texture2D> SceneMapPicture::Draw(const BuiltScene& s, float mapLength, int pixels) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels, pixels);
  cairo_t* cr = cairo_create(surface);
  Projection p{pixels / static_cast<double>(mapLength), pixels * 0.5};
  DrawLand(cr, s, p, pixels);
  DrawBlocks(cr, s, p);
  DrawRoads(cr, s, p);
  DrawGarages(cr, s, p);
  cairo_destroy(cr);
  auto texture = engine::Texture2D::Create(pixels, pixels, s.layout.sceneName + " map");
  // Clamping keeps samples at the border from blending in the opposite side of the map.
  texture->wrapMode = engine::TextureWrapMode::Clamp;
  CopyPixels(surface, *texture);
  // The pixel data belongs to the surface, so it can go only after the copy.
  cairo_surface_destroy(surface);
  return texture;
}

MapPicture& SceneMapPicture::Build(const BuiltScene& s) {
  MapPicture& map = engine::GameObject::Create("MapPicture").AddComponent<MapPicture>();
  map.mapLength = MapLength(s);
  // The Mountain's long bends read better on the tilted rectangular map.
  map.useRectMap = s.layout.sceneType == static_cast<int>(SceneType::Mountain);
  map.picture = Draw(s, map.mapLength);
  return map;
}
