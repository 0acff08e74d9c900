#pragma once
// Prepares a drive chosen outside the menus (the command line, a script): the car, the
// scene and its garage, traffic or free driving. The guided first drive is skipped for the
// run (not saved), so traffic and the treasure boxes are there from the start.
#include <optional>
#include <string>

class DriveStart {
 public:
  struct Choice {
    std::optional<int> carID;      // 1..8; unset keeps the saved car
    std::optional<int> garageID;   // 1..6; unset keeps the saved garage
    std::optional<std::string> scene;  // a driving scene; unset is the garage's scene
    bool traffic = true;
  };

  static bool IsDrivingScene(const std::string& name);
  // Applies the choice; the scene to load, or empty with the reason in error.
  static std::string Prepare(const Choice& choice, std::string& error);
  // Prepares and loads the scene now; false with the reason in error.
  static bool Load(const Choice& choice, std::string& error);
};
