/*
 * Turns walkable triangles into one Detour tile and answers route and nearest-point queries on it.
 * Build runs the Recast stages in a fixed order, each reading what earlier stages left in
 * RecastParts; CreateTile then packs the polygons and Attach makes the mesh and its query.
 * Deserialize reaches the same Attach from saved bytes. CalculatePath and SamplePosition return
 * false until one of the two has succeeded. Area numbers travel from the triangles to polygon
 * flags, which the area masks test.
 */
#include "engine/nav/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// Recast area ids: 0 is "not walkable", so our area n is stored as n + 1 while building.
constexpr int kMaxAreas = 16;
// A route that crosses more polygons than this is cut off there, and CalculatePath then reports it
// as partial.
constexpr int kMaxPathPolys = 256;
constexpr int kMaxCorners = 64;

// Owns the intermediate Recast objects, so leaving Build after a failed stage frees what was
// allocated so far; pointers still null are skipped.
struct RecastParts {
  rcHeightfield* heightfield = nullptr;
  rcCompactHeightfield* compact = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* polyMesh = nullptr;
  rcPolyMeshDetail* detail = nullptr;
  ~RecastParts() {
    rcFreeHeightField(heightfield);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polyMesh);
    rcFreePolyMeshDetail(detail);
  }
};

// Recast counts heights, radii and areas in cells, so the metre settings are converted here.
// Clearance and radius round up and climb rounds down, so rounding does not loosen a limit. With
// the defaults, height is 2.0 / 0.2 = 10, climb 0.4 / 0.2 = 2 and radius 0.5 / 0.5 = 1. Needs at
// least one vertex.
rcConfig MakeConfig(const NavMeshGeometry& geometry, const NavMeshBuildSettings& s) {
  rcConfig cfg{};
  rcCalcBounds(&geometry.vertices[0].x, static_cast<int>(geometry.vertices.size()), cfg.bmin, cfg.bmax);
  float extent = std::max(cfg.bmax[0] - cfg.bmin[0], cfg.bmax[2] - cfg.bmin[2]);
  // Cells grow once the longer side exceeds cellSize * maxGridCells: with the defaults 1200 m
  // still gives 0.5 m cells, while 3600 m gives 3600 / 2400 = 1.5 m.
  cfg.cs = std::max(s.cellSize, extent / static_cast<float>(std::max(64, s.maxGridCells)));
  cfg.ch = s.cellHeight;
  // Flat ground has no vertical extent, so the box gets room below and above the surface.
  cfg.bmin[1] -= 1.f;
  cfg.bmax[1] += s.agentHeight;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Counted in cells: 8 / (0.5 * 0.5) = 32 with the defaults, and the merge limit is then 128.
  cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
  cfg.mergeRegionArea = cfg.minRegionArea * 4;
  // Detour takes at most 6 vertices per polygon; dtCreateNavMeshData fails for more.
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.f;
  cfg.detailSampleMaxError = cfg.ch;
  return cfg;
}

// Triangles steeper than the slope limit keep id 0 but are still rasterized, so they take up space
// without being walkable.
bool Rasterize(rcContext& ctx, const NavMeshGeometry& g, const rcConfig& cfg, RecastParts& parts) {
  const int nv = static_cast<int>(g.vertices.size());
  const int nt = g.TriangleCount();
  std::vector<unsigned char> walkable(nt, 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, &g.vertices[0].x, nv, g.triangles.data(), nt, walkable.data());
  for (int i = 0; i < nt; ++i) {
    // Numbers above 15 are clamped, because the 16 flag bits of a polygon only have room for areas
    // 0..15.
    int area = g.areas.empty() ? 0 : std::min<int>(g.areas[i], kMaxAreas - 1);
    if (walkable[i]) walkable[i] = static_cast<unsigned char>(area + 1);
  }
  parts.heightfield = rcAllocHeightfield();
  if (!rcCreateHeightfield(&ctx, *parts.heightfield, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return false;
  // Where merged spans have tops within walkableClimb cells of each other, Recast keeps the higher
  // id, so area 3 wins over area 1 on overlapping surfaces.
  if (!rcRasterizeTriangles(&ctx, &g.vertices[0].x, nv, g.triangles.data(), walkable.data(), nt, *parts.heightfield,
                            cfg.walkableClimb))
    return false;
  // Goes first because it makes spans walkable, such as a kerb within climb height; the two
  // filters after it can still rule them out.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *parts.heightfield);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.heightfield);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *parts.heightfield);
  return true;
}

bool BuildPolygons(rcContext& ctx, const rcConfig& cfg, RecastParts& parts) {
  parts.compact = rcAllocCompactHeightfield();
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.heightfield, *parts.compact))
    return false;
  // Detour routes a point, so this shrinking is what keeps routes off the border. It works in
  // whole cells: with 1.5 m cells a 0.5 m radius still removes 1.5 m.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *parts.compact)) return false;
  // Monotone partitioning: fast, and long road stretches become few long polygons.
  if (!rcBuildRegionsMonotone(&ctx, *parts.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;
  parts.contours = rcAllocContourSet();
  if (!rcBuildContours(&ctx, *parts.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *parts.contours)) return false;
  parts.polyMesh = rcAllocPolyMesh();
  if (!rcBuildPolyMesh(&ctx, *parts.contours, cfg.maxVertsPerPoly, *parts.polyMesh)) return false;
  parts.detail = rcAllocPolyMeshDetail();
  return rcBuildPolyMeshDetail(&ctx, *parts.polyMesh, *parts.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *parts.detail);
}

// Rewrites the areas of polyMesh in place, so it may run only once per build; a second pass would
// subtract 1 again.
bool CreateTile(const rcConfig& cfg, const NavMeshBuildSettings& s, RecastParts& parts, unsigned char** data,
                int* size) {
  rcPolyMesh& pm = *parts.polyMesh;
  for (int i = 0; i < pm.npolys; ++i) {
    // Back from Recast ids to our areas; the flag bit of area n is what area masks select.
    int area = pm.areas[i] == RC_NULL_AREA ? 0 : pm.areas[i] - 1;
    pm.areas[i] = static_cast<unsigned char>(area);
    // Recast leaves the flags at 0, which no filter passes. Area 3 gets 1 << 3 = 8, so a mask of 8
    // selects it.
    pm.flags[i] = static_cast<unsigned short>(1u << area);
  }
  dtNavMeshCreateParams p{};
  p.verts = pm.verts;
  p.vertCount = pm.nverts;
  p.polys = pm.polys;
  p.polyAreas = pm.areas;
  p.polyFlags = pm.flags;
  p.polyCount = pm.npolys;
  p.nvp = pm.nvp;
  p.detailMeshes = parts.detail->meshes;
  p.detailVerts = parts.detail->verts;
  p.detailVertsCount = parts.detail->nverts;
  p.detailTris = parts.detail->tris;
  p.detailTriCount = parts.detail->ntris;
  // Detour wants these three in metres, unlike the cell counts in cfg.
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentMaxClimb;
  rcVcopy(p.bmin, pm.bmin);
  rcVcopy(p.bmax, pm.bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  return dtCreateNavMeshData(&p, data, size);
}

// Only the low 16 bits count: -1 becomes 0xffff and allows all 16 areas, while 0 allows none.
dtQueryFilter MakeFilter(int areaMask) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  filter.setExcludeFlags(0);
  return filter;
}

}  // namespace

// Takes the corners in order around the quad and splits it along a-c. Only the first triangle's
// normal is tested, and both triangles get the winding it calls for.
void NavMeshGeometry::AddQuad(const vec3& a, const vec3& b, const vec3& c, const vec3& d, unsigned char area) {
  // Counter-clockwise seen from above (Recast wants upward-facing triangles).
  int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  // For a (0,0,0), b (0,0,1), c (1,0,1) this gives n.y = 1, so the given order is kept.
  vec3 n = glm::cross(b - a, c - a);
  if (n.y >= 0.f) {
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  } else {
    triangles.insert(triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  }
  areas.insert(areas.end(), {area, area});
}

void NavMeshGeometry::AddTriangle(const vec3& a, const vec3& b, const vec3& c, unsigned char area) {
  // Wound to face upwards, like AddQuad.
  int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c});
  bool up = glm::cross(b - a, c - a).y >= 0.f;
  // Swapping the last two indices flips the normal; the vertices stay in the order given.
  triangles.insert(triangles.end(), {base, up ? base + 1 : base + 2, up ? base + 2 : base + 1});
  areas.push_back(area);
}

NavMeshData::NavMeshData() = default;
NavMeshData::~NavMeshData() { Release(); }

// The query points into the mesh, so it is freed first. With tileBytes_ cleared, Serialize returns
// an empty vector until the next Attach.
void NavMeshData::Release() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
  query_ = nullptr;
  mesh_ = nullptr;
  tileBytes_.clear();
}

NavMeshBuildResult NavMeshData::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
  NavMeshBuildResult result;
  auto started = std::chrono::steady_clock::now();
  // The old mesh goes before the input is checked, so a failed Build leaves no mesh rather than
  // the previous one.
  Release();
  if (geometry.vertices.empty() || geometry.TriangleCount() == 0) {
    result.error = "no walkable triangles";
    return result;
  }
  // Rasterize indexes areas by triangle, so a shorter list would be read past its end.
  if (!geometry.areas.empty() && static_cast<int>(geometry.areas.size()) != geometry.TriangleCount()) {
    result.error = "area list length differs from the triangle count";
    return result;
  }
  rcContext ctx(false);
  rcConfig cfg = MakeConfig(geometry, settings);
  RecastParts parts;
  if (!Rasterize(ctx, geometry, cfg, parts) || !BuildPolygons(ctx, cfg, parts)) {
    result.error = "Recast build failed";
    return result;
  }
  // The stages can succeed and still leave nothing, for example when erosion eats a narrow strip
  // completely. Vertex indices are 16 bits wide, with 0xffff reserved as null.
  if (parts.polyMesh->npolys == 0 || parts.polyMesh->nverts >= 0xffff) {
    result.error = "mesh has " + std::to_string(parts.polyMesh->npolys) + " polygons and " +
                   std::to_string(parts.polyMesh->nverts) + " vertices (needs 1.. polygons, < 65535 vertices)";
    return result;
  }
  unsigned char* data = nullptr;
  int size = 0;
  if (!CreateTile(cfg, settings, parts, &data, &size) || !Attach(data, size)) {
    result.error = "Detour tile creation failed";
    return result;
  }
  result.ok = true;
  result.polygons = polygonCount();
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

bool NavMeshData::Attach(unsigned char* tileData, int tileSize) {
  // Keep our own copy of the bytes for Serialize; Detour owns (and frees) tileData.
  tileBytes_.assign(tileData, tileData + tileSize);
  mesh_ = dtAllocNavMesh();
  if (!mesh_ || dtStatusFailed(mesh_->init(tileData, tileSize, DT_TILE_FREE_DATA))) {
    if (mesh_)
      dtFreeNavMesh(mesh_);
    else
      dtFree(tileData);
    mesh_ = nullptr;
    tileBytes_.clear();
    return false;
  }
  query_ = dtAllocNavMeshQuery();
  // A search that uses up these 4096 nodes stops early, and its route comes out partial.
  if (!query_ || dtStatusFailed(query_->init(mesh_, 4096))) {
    Release();
    return false;
  }
  return true;
}

std::vector<std::uint8_t> NavMeshData::Serialize() const { return tileBytes_; }

// Drops the current mesh before looking at the bytes, so false leaves none loaded. Data from a
// different Detour tile version is refused.
bool NavMeshData::Deserialize(const std::vector<std::uint8_t>& bytes) {
  Release();
  if (bytes.size() < sizeof(dtMeshHeader)) return false;
  dtMeshHeader header;
  std::memcpy(&header, bytes.data(), sizeof header);
  if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) return false;
  // Must come from dtAlloc, because the mesh that takes the buffer over releases it with dtFree.
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
  if (!data) return false;
  std::memcpy(data, bytes.data(), bytes.size());
  return Attach(data, static_cast<int>(bytes.size()));
}

int NavMeshData::polygonCount() const {
  if (!mesh_) return 0;
  // The const pointer selects the public getTile; Detour's non-const overload is private.
  const dtNavMesh* m = mesh_;
  const dtMeshTile* tile = m->getTile(0);
  return tile && tile->header ? tile->header->polyCount : 0;
}

// Snaps both ends to polygons, finds the chain of polygons between them, then pulls a straight
// line through it to get the corners. A partial route also returns true, so callers that must
// arrive have to check path.status.
bool NavMeshData::CalculatePath(const vec3& from, const vec3& to, int areaMask, NavMeshPath& path) const {
  path.ClearCorners();
  if (!query_) return false;
  dtQueryFilter filter = MakeFilter(areaMask);
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  // Polygon references mean something only in the mesh that issued them.
  bool hinted = path.hintMesh == this;
  if (!Snap(from, hinted ? path.startPolyHint : 0, &filter, startRef, start) ||
      !Snap(to, hinted ? path.endPolyHint : 0, &filter, endRef, end)) {
    return false;
  }
  // Stored before the search, so the next query can use them even if this one finds no route.
  path.hintMesh = this;
  path.startPolyHint = startRef;
  path.endPolyHint = endRef;
  dtPolyRef polys[kMaxPathPolys];
  int polyCount = 0;
  dtStatus status = query_->findPath(startRef, endRef, start, end, &filter, polys, &polyCount, kMaxPathPolys);
  if (dtStatusFailed(status) || polyCount == 0) return false;
  // Comparing the last polygon with endRef also catches a chain cut off at kMaxPathPolys.
  bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[polyCount - 1] != endRef;
  float target[3] = {end[0], end[1], end[2]};
  // The chain does not reach end, so the route aims for the point of its last polygon closest to
  // it.
  if (partial) query_->closestPointOnPoly(polys[polyCount - 1], end, target, nullptr);
  float corners[kMaxCorners * 3];
  int cornerCount = 0;
  query_->findStraightPath(start, target, polys, polyCount, corners, nullptr, nullptr, &cornerCount, kMaxCorners);
  if (cornerCount == 0) return false;
  path.corners.reserve(cornerCount);
  for (int i = 0; i < cornerCount; ++i)
    path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
  path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

bool NavMeshData::Snap(const vec3& pos, std::uint32_t hint, const void* filterPtr, std::uint32_t& ref,
                       float* onMesh) const {
  const auto* filter = static_cast<const dtQueryFilter*>(filterPtr);
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  // A hint of 0 means none. The flags are tested by hand because closestPointOnPoly takes no
  // filter, and the area mask may differ from the last query's.
  if (hint && dtStatusSucceed(mesh_->getTileAndPolyByRef(hint, &tile, &poly)) &&
      (poly->flags & filter->getIncludeFlags()) != 0 && (poly->flags & filter->getExcludeFlags()) == 0) {
    bool over = false;
    // The point must lie above or below the polygon and within the vertical extent: with the
    // default 6 m, 5 m above keeps the hint and 7 m goes to the search.
    if (dtStatusSucceed(query_->closestPointOnPoly(hint, &pos.x, onMesh, &over)) && over &&
        std::abs(onMesh[1] - pos.y) <= queryExtents.y) {
      ref = hint;
      return true;
    }
  }
  ref = 0;
  // Detour reports success even when the box holds no polygon, so ref decides the result.
  query_->findNearestPoly(&pos.x, &queryExtents.x, filter, &ref, onMesh);
  return ref != 0;
}

bool NavMeshData::SamplePosition(const vec3& position, NavMeshHit& hit, float maxDistance, int areaMask) const {
  hit = NavMeshHit{};
  if (!query_) return false;
  dtQueryFilter filter = MakeFilter(areaMask);
  vec3 extents(maxDistance);
  dtPolyRef ref = 0;
  float nearest[3];
  query_->findNearestPoly(&position.x, &extents.x, &filter, &ref, nearest);
  if (!ref) return false;
  vec3 p(nearest[0], nearest[1], nearest[2]);
  float distance = glm::length(p - position);
  // The search covers a box, whose corners lie beyond maxDistance. With 2 m, a point offset by
  // (1.5, 0, 1.5) is inside the box but 2.12 m away, so it is rejected.
  if (distance > maxDistance) return false;
  unsigned char area = 0;
  mesh_->getPolyArea(ref, &area);
  hit = NavMeshHit{p, distance, area, true};
  return true;
}

// Sums the straight pieces, so fewer than two corners give 0. Corners (0,0,0), (3,0,4), (3,0,10)
// give 5 + 6 = 11.
float NavMeshPath::Length() const {
  float total = 0.f;
  for (size_t i = 1; i < corners.size(); ++i) total += glm::length(corners[i] - corners[i - 1]);
  return total;
}

}  // namespace engine
