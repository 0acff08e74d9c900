#pragma once
// Placed in the menu scene. When the scene starts it destroys the objects that outlive a
// drive: the player car kept alive between driving scenes, the CarCommonSetting object
// and the _DayNightControl object, each only if present.
//
// Those classes live in other subsystems, so each registers how to find its object from
// its own file:
//   static const DeleteDontDestroyOnLoad::FinderRegistration reg(
//       DeleteDontDestroyOnLoad::Survivor::PlayerCar,
//       [] { auto* car = engine::FindObjectOfType<CarControl>(); return car ? &car->gameObject() : nullptr; });
// A survivor without a registered finder is skipped.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class DeleteDontDestroyOnLoad : public engine::Behaviour {
 public:
  enum class Survivor {
    PlayerCar = 0,         // the first object carrying CarControl
    CarCommonSetting = 1,  // the CarCommonSetting singleton's object
    DayNightControl = 2,   // the _DayNightControl singleton's object
  };
  static constexpr int kSurvivorCount = 3;
  using Finder = std::function<engine::GameObject*()>;

  static void RegisterFinder(Survivor survivor, Finder finder);
  struct FinderRegistration {
    FinderRegistration(Survivor survivor, Finder finder) { RegisterFinder(survivor, std::move(finder)); }
  };

  void Start() override { DestroySurvivors(); }
  // Destroys every survivor that is present; returns how many were found.
  static int DestroySurvivors();
};
