#pragma once
// What the traffic of the loaded scene is doing, as JSON: cars on the road, per car its
// state, speed, distance to the player and lane, and how often each state was entered.
// Registered as the script value "traffic" (print traffic).
#include "engine/core/Json.h"

class TrafficReport {
 public:
  static engine::Json Snapshot();
};
