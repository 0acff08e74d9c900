#pragma once
// The four traffic cars: body sizes, wheel set-up, colours and driving values. Cruising
// speeds differ so that faster cars catch up with slower ones and overtake; a car at
// 12 m/s or more keeps to the left-hand lane of a two-lane road.
#include <array>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"

struct TrafficCarModel {
  std::string path;           // resource path
  std::string kind;           // "hatchback", "saloon", "van", "lorry"
  engine::vec3 size{1.8f, 1.5f, 4.2f};  // m: width, height, length of the body
  float cabinShare = 0.5f;    // 0..1 of the length the cabin covers
  float cabinHeight = 0.6f;   // m above the body's lower part
  float wheelRadius = 0.33f;  // m
  float wheelBase = 2.5f;     // m between the axles
  float speed = 10.f;         // m/s cruising speed
  float acceleration = 8.f;   // m/s²
  float angularSpeed = 120.f; // degrees/s
  std::vector<engine::vec4> colours;  // one is picked per copy
};

class TrafficCarModels {
 public:
  static const std::array<TrafficCarModel, 4>& All();
};
