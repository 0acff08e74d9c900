/*
 * Keeps a drawing distance for each layer and, at Start, gives a camera a copy scaled for the
 * graphics quality.
 */
#include "cameras/CamLayerCullDistance.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "frame/NameTables.h"
#include "frame/QuailtyManage.h"

// Small things and trees fade out first; buildings and roads stay to the fog.
CamLayerCullDistance::CamLayerCullDistance() {
  // Must come first, since it overwrites every layer, including the four set below.
  Reset();
  distances[LayerManage::SmallObject()] = 160.f;
  distances[LayerManage::Box()] = 200.f;
  distances[LayerManage::Tree()] = 260.f;
  distances[LayerManage::AICar()] = 300.f;
}

void CamLayerCullDistance::Reset() { distances.fill(commonDistance); }

std::array<float, 32> CamLayerCullDistance::ForQuality(const std::array<float, 32>& d, int level) {
  // Trees at 260 m are drawn to 182 m at level 1, 234 m at level 2 and the full 260 m from level
  // 3.
  const float factor = level < 2 ? 0.7f : (level == 2 ? 0.9f : 1.f);
  std::array<float, 32> out = d;
  for (float& v : out) v *= factor;
  return out;
}

void CamLayerCullDistance::Start() {
  const int level = static_cast<int>(QuailtyManage::GetGMemoryQuality());
  // The camera on the same object comes first; the main camera is only the fallback.
  engine::Camera* cam = GetComponent<engine::Camera>();
  if (!cam) cam = engine::Camera::main();
  if (!cam) return;
  cam->SetLayerCullDistances(ForQuality(distances, level));
}
