/*
 * Computes points on a circle of radius MapSize / 2 and hands them over as one solid black
 * polygon.
 */
#include "hud/MiniMapBackground.h"

#include <cmath>
#include <vector>

void MiniMapBackground::OnFill(engine::WidgetGeometry& g, float) {
  // Fewer than three rim points would enclose no area.
  const int segments = std::max(3, IntSements);
  const float radius = MapSize * 0.5f;
  std::vector<engine::vec2> rim, uvs;
  rim.reserve(segments);
  uvs.reserve(segments);
  for (int i = 0; i < segments; ++i) {
    const float a = 2.f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    const engine::vec2 unit(std::cos(a), std::sin(a));
    rim.push_back(unit * radius);
    uvs.push_back(unit * 0.5f + engine::vec2(0.5f));
  }
  g.AddPolygon(rim, uvs, engine::CanvasMode::Solid, engine::vec4(0.f, 0.f, 0.f, 1.f));
}
