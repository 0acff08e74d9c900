#pragma once
// "TrafficTestCity": the City's road graph with its traffic network and traffic, nothing
// else (no buildings, no player car model), for traffic tests and the traffic benchmark on
// the real street layout. A stand-in player box stands beside the central avenue.
namespace engine {
class GameObject;
}

class TrafficTestCity {
 public:
  static constexpr const char* kSceneName = "TrafficTestCity";
  static void Build();
};
