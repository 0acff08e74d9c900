/*
 * Derives garage and box-point placements from the scene layouts and their road graphs, formats
 * them as text and writes one garage table plus one box-point table per layout. Placement,
 * formatting and writing are separate steps, so a placement can be used without touching the disk.
 * WriteTables ties them together and rebuilds each graph from its layout.
 */
#include "scenes/SceneTableWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/core/Debug.h"
#include "scenes/SceneLayouts.h"

using engine::vec3;

std::vector<GaragePlacement> SceneTableWriter::PlaceGarages(const SceneLayout& layout, const RoadGraph& graph) {
  std::vector<GaragePlacement> out;
  for (const LayoutGarage& g : layout.garages) {
    if (g.road < 0 || g.road >= static_cast<int>(layout.roads.size())) {
      engine::Debug::LogError("SceneTableWriter: garage " + std::to_string(g.garageID) + " names road " +
                              std::to_string(g.road) + " which " + layout.sceneName + " does not have; skipped");
      continue;
    }
    const LayoutRoad& road = layout.roads[g.road];
    const int edge = graph.FindEdge(road.a, road.b);
    // A fromNode that is neither end of the road falls back to road.a. The choice sets the
    // direction of travel, and with it the side of the road and the car's heading.
    const int from = g.fromNode == road.b ? road.b : road.a;
    if (edge < 0) continue;
    vec3 start, end;
    graph.LaneCentre(edge, from, graph.edge(edge).lanesPerDirection - 1, start, end);  // the kerb-side lane
    GaragePlacement p;
    p.garageID = g.garageID;
    p.sceneName = layout.sceneName;
    p.sceneType = layout.sceneType;
    p.edge = edge;
    p.position = engine::Vector3::Lerp(start, end, std::clamp(g.along, 0.f, 1.f)) + vec3(0.f, kCarStartHeight, 0.f);
    p.forward = graph.Direction(edge, from);
    // Up cross forward points to the right of travel: a car facing +z gets +x.
    p.roadside = engine::Vector3::Cross(engine::Vector3::up, p.forward);
    float yaw = std::atan2(p.forward.x, p.forward.z) * engine::Mathf::Rad2Deg;
    if (yaw < 0.f) yaw += 360.f;
    // Such a yaw would be printed as 360.00; 359.997, for example, is stored as 0 instead.
    if (std::fabs(yaw - 360.f) < 0.005f) yaw = 0.f;
    p.eulerAngles = vec3(0.f, yaw, 0.f);
    out.push_back(p);
  }
  return out;
}

// Points set by hand in the layout come first and are all kept; generated ones only fill the gap
// up to boxPointCount. The result is shorter than that count when the blocks run out of
// candidates.
std::vector<LayoutBoxPoint> SceneTableWriter::PlanBoxPoints(const SceneLayout& layout, const RoadGraph& graph) {
  static const int kGrades[] = {1, 1, 2, 1, 2, 3};
  std::vector<LayoutBoxPoint> points = layout.boxPoints;
  // Candidates per block: a quarter, half and three quarters along each kerb side, 2 m in.
  std::vector<std::vector<vec3>> perBlock;
  for (const RoadBlock& block : graph.blocks()) {
    std::vector<vec3> spots;
    // The fraction is the outer loop, so the middles of all sides come before any quarter point. A
    // block with four sides lists 12 spots: 0 to 3 are middles, 4 to 7 quarters, 8 to 11
    // three-quarters.
    for (float t : {0.5f, 0.25f, 0.75f}) {
      for (size_t i = 0; i < block.kerb.size(); ++i) {
        const engine::vec2 a = block.kerb[i], b = block.kerb[(i + 1) % block.kerb.size()];
        const engine::vec2 d = glm::normalize(b - a), p = a + (b - a) * t + engine::vec2(-d.y, d.x) * 2.f;
        spots.push_back(vec3(p.x, 0.8f, p.y));
      }
    }
    perBlock.push_back(std::move(spots));
  }
  // Each round takes at most one spot from each block, which spreads a small count over many
  // blocks instead of filling the first one.
  for (size_t round = 0; static_cast<int>(points.size()) < layout.boxPointCount; ++round) {
    bool any = false;
    for (const auto& spots : perBlock) {
      if (round >= spots.size() || static_cast<int>(points.size()) >= layout.boxPointCount) continue;
      any = true;
      const vec3 p = spots[round];
      // West and south is group 1, east and south 2, west and north 3, east and north 4, with
      // north meaning z of zero or more. A point at (-5, 10) gets 1 + 2 = 3.
      const int group = (p.x < 0.f ? 1 : 2) + (p.z < 0.f ? 0 : 2);
      // The grade follows the index in the whole list, hand-set points included: after four of
      // those, the first generated point takes entry 4, grade 2. Six points in a row hold three of
      // grade 1, two of grade 2 and one of grade 3.
      points.push_back({kGrades[points.size() % 6], p, group});
    }
    // A round that added nothing means every block is used up; without this exit the loop would
    // never end.
    if (!any) break;
  }
  return points;
}

std::vector<GaragePlacement> SceneTableWriter::AllGarages() {
  std::vector<GaragePlacement> all;
  for (const SceneLayout& layout : SceneLayouts::All()) {
    const RoadGraph graph = SceneLayouts::BuildGraph(layout);
    for (const GaragePlacement& p : PlaceGarages(layout, graph)) all.push_back(p);
  }
  // Garages arrive grouped by layout, while the table is ordered by id across all scenes.
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.garageID < b.garageID; });
  return all;
}

std::string SceneTableWriter::FormatNumber(float value) {
  const double hundredths = std::round(static_cast<double>(value) * 100.0);  // half away from zero
  char text[48];
  // Rounding can leave a negative zero, which would print as -0.00: -0.004 becomes -0.4, then
  // -0.0, which equals 0.0 and is replaced. A value of 2.125 becomes 213 hundredths and prints as
  // 2.13.
  std::snprintf(text, sizeof text, "%.2f", hundredths == 0.0 ? 0.0 : hundredths / 100.0);
  return text;
}

std::string SceneTableWriter::GarageLine(const GaragePlacement& g) {
  std::string line = g.sceneName + "," + std::to_string(g.sceneType);
  for (float v : {g.position.x, g.position.y, g.position.z, g.eulerAngles.x, g.eulerAngles.y, g.eulerAngles.z}) {
    line += "," + FormatNumber(v);
  }
  return line;
}

std::string SceneTableWriter::GarageTableText(const std::vector<GaragePlacement>& garages) {
  std::string text;
  for (const GaragePlacement& g : garages) text += GarageLine(g) + "\n";
  return text;
}

std::string SceneTableWriter::BoxPointTableText(const std::vector<LayoutBoxPoint>& points) {
  std::string text = std::to_string(points.size()) + "\n";
  for (const LayoutBoxPoint& p : points) {
    text += std::to_string(p.grade) + "," + FormatNumber(p.position.x) + "," + FormatNumber(p.position.y) + "," +
            FormatNumber(p.position.z) + "," + std::to_string(p.group) + "\n";
  }
  return text;
}

bool SceneTableWriter::WriteTables(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    engine::Debug::LogError("SceneTableWriter: cannot create folder " + folder.string() + ": " + ec.message());
    return false;
  }
  bool ok = WriteFile(folder / "GarageData.txt", GarageTableText(AllGarages()));
  for (const SceneLayout& layout : SceneLayouts::All()) {
    // WriteFile stands to the left of the && so that it runs even after an earlier table failed;
    // the other way round, one failure would skip the remaining tables.
    ok = WriteFile(folder / ("TreasureBoxPoints_" + layout.sceneName + ".txt"), BoxPointTableText(PlanBoxPoints(layout, SceneLayouts::BuildGraph(layout)))) &&
         ok;
  }
  if (ok) engine::Debug::Log("Succeed!");
  return ok;
}

// Written to a side file first and renamed over the old one, so a failed write never leaves
// a half table behind.
bool SceneTableWriter::WriteFile(const std::filesystem::path& file, const std::string& text) {
  const std::filesystem::path temp = file.string() + ".tmp";
  {
    // The inner scope closes the stream before the rename, as some platforms refuse to rename an
    // open file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.good()) {
      engine::Debug::LogError("SceneTableWriter: cannot write " + temp.string() + "; table left unchanged");
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    engine::Debug::LogError("SceneTableWriter: cannot replace " + file.string() + ": " + ec.message());
    // This call overwrites ec, so the rename error has to be logged first.
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}
