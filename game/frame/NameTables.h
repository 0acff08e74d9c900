/*
 * Gives scenes, tags, layers and car prefabs one shared spelling, so callers use a constant
 * instead of repeating a string. The strings are inline constants held here, while the layer
 * accessors turn a name into an index at each call. The car paths sit in fixed-size arrays, where
 * an entry is known only by its position.
 */
#pragma once
// The game's fixed names: scenes, tags, layers and the resource paths of the car models.
#include <array>
#include <string>

struct SceneLoadingManage {
  static inline const std::string Loading = "Loading";
  static inline const std::string Main = "Main";
  static inline const std::string City = "City";
  static inline const std::string Seaport = "Seaport";
  static inline const std::string Mountain = "Mountain";
};

// Box and Tree are layer names too, but the two sets are separate: changing a tag here leaves the
// layer as it is.
struct TagManage {
  static inline const std::string MainCamera = "MainCamera";
  static inline const std::string CrossingDetect = "CrossingDetect";
  static inline const std::string Box = "Box";
  static inline const std::string Tree = "Tree";
  static inline const std::string PlayerPathPoint = "PlayerPathPoint";  // Trial checkpoints
};

// Layer indexes by name. The game's layers are defined once (DefineLayers) and looked
// up by name like any engine layer.
struct LayerManage {
  // Calling this up front is optional, because an accessor that finds its name unknown calls it.
  static void DefineLayers();
  static int GUI();
  static int Ground();
  static int PlayerCar();
  static int AICar();
  static int Wall();
  static int SmallObject();
  static int Box();
  static int Tree();
};

struct ResourcesManage {
  // Lists the cars in the same order as path_PerfabShowCars, so one index means the same car in
  // both; reorder them together. The size matches GameData::MAX_CAR_COUNT, but ids start at 1 and
  // indexes at 0.
  static inline const std::array<std::string, 8> path_PerfabCars = {
      "Prefabs/PlayerCar/Car_Driving/CarLykan",       "Prefabs/PlayerCar/Car_Driving/CarRollsRoyce",
      "Prefabs/PlayerCar/Car_Driving/CarHummer",      "Prefabs/PlayerCar/Car_Driving/CarDodge",
      "Prefabs/PlayerCar/Car_Driving/CarGMC",         "Prefabs/PlayerCar/Car_Driving/CarLamborghini",
      "Prefabs/PlayerCar/Car_Driving/CarBentley",     "Prefabs/PlayerCar/Car_Driving/CarPorsche"};
  static inline const std::string path_PerfabSmallGameCar = "Prefabs/PlayerCar/Car_Driving/CarSmallGame";
  static inline const std::array<std::string, 8> path_PerfabShowCars = {
      "Prefabs/PlayerCar/Car_Show/CarShow_Lykan",       "Prefabs/PlayerCar/Car_Show/CarShow_RollsRoyce",
      "Prefabs/PlayerCar/Car_Show/CarShow_Hummer",      "Prefabs/PlayerCar/Car_Show/CarShow_Dodge",
      "Prefabs/PlayerCar/Car_Show/CarShow_GMC",         "Prefabs/PlayerCar/Car_Show/CarShow_Lamborghini",
      "Prefabs/PlayerCar/Car_Show/CarShow_Bentley",     "Prefabs/PlayerCar/Car_Show/CarShow_Porsche"};
  static inline const std::array<std::string, 4> path_PerfabAICars = {
      "Prefabs/PlayerCar/Car_AI/CarAI_01", "Prefabs/PlayerCar/Car_AI/CarAI_02", "Prefabs/PlayerCar/Car_AI/CarAI_03",
      "Prefabs/PlayerCar/Car_AI/CarAI_04"};
};
