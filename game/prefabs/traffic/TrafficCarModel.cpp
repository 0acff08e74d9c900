/*
 * Holds the fixed table of traffic car models, built on the first call to All and handed out by
 * reference. The prefab registrations keep references to its elements, so the table must outlive
 * them and not be rebuilt.
 */
#include "prefabs/traffic/TrafficCarModel.h"

#include "frame/NameTables.h"

const std::array<TrafficCarModel, 4>& TrafficCarModels::All() {
  static const std::array<TrafficCarModel, 4> models = [] {
    const auto& paths = ResourcesManage::path_PerfabAICars;
    std::array<TrafficCarModel, 4> m;
    // Values are matched to the struct's fields by position, so a field added in the middle shifts
    // those after it.
    m[0] = {paths[0], "hatchback", {1.7f, 1.45f, 3.9f}, 0.55f, 0.6f, 0.31f, 2.45f, 10.f, 8.f, 140.f,
            {{0.80f, 0.12f, 0.10f, 1}, {0.95f, 0.85f, 0.20f, 1}, {0.20f, 0.45f, 0.80f, 1}, {0.92f, 0.92f, 0.90f, 1}}};
    // At 13 m/s this is the one model above the 12 m/s limit for the left-hand lane.
    m[1] = {paths[1], "saloon", {1.85f, 1.42f, 4.7f}, 0.45f, 0.55f, 0.33f, 2.8f, 13.f, 9.f, 120.f,
            {{0.10f, 0.10f, 0.12f, 1}, {0.60f, 0.62f, 0.66f, 1}, {0.15f, 0.25f, 0.45f, 1}, {0.45f, 0.08f, 0.10f, 1}}};
    m[2] = {paths[2], "van", {2.0f, 2.2f, 5.0f}, 0.8f, 1.0f, 0.36f, 3.1f, 9.f, 6.f, 100.f,
            {{0.95f, 0.95f, 0.95f, 1}, {0.85f, 0.55f, 0.15f, 1}, {0.25f, 0.50f, 0.30f, 1}}};
    m[3] = {paths[3], "lorry", {2.4f, 3.0f, 8.5f}, 0.25f, 0.8f, 0.5f, 5.0f, 7.5f, 4.f, 80.f,
            {{0.20f, 0.35f, 0.65f, 1}, {0.75f, 0.15f, 0.12f, 1}, {0.90f, 0.80f, 0.30f, 1}}};
    return m;
  }();
  return models;
}
