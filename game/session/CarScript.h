#pragma once
// Script commands and named values of the player car, for headless runs and tests:
//   drive-scene SCENE MODEL        load a scene now and put car model MODEL (1..9) at its
//                                  "SpawnPoint" (or the origin)
//   car-assist abs|esp|tc on|off   the player's assist switches
//   car-stabilizer normal|offroad|comfort|sport
//   car-recover                    the recovery (tow) action
//   car-repair                     starts smoothing the car's dents out (about 20 s)
//   car-launch KMH                 sets the car moving straight ahead at that speed
// Keys: W A S D drive and steer, Space is the handbrake (press / hold / release).
// Values: carSpeed (km/h), carGear (displayed gear), carPosition [x, y, z], carAssists
// {abs, esp, tc, absActive, espActive, tcsActive}, car (all of these), damage
// {"max_dent_m": x, "dented_vertices": n} (null without a player car).
namespace engine {
class GameObject;
}

class CarScript {
 public:
  // Registers the commands and values (idempotent; also done at static start-up).
  static void Register();
  // The car being driven (the first CarControl in the world), or nullptr.
  static engine::GameObject* CurrentCar();
};
