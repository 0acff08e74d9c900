#pragma once
// Enumerations of the player car's set-up, with their fixed numbers.

// Stabilizer (anti-roll) modes; the mode also picks the engine sound set.
enum class CarStabilizerMode { Normal = 1, Offroad = 2, Comfort = 3, Sport = 4 };

// Which axle the motor drives.
enum class TractionAxleType { Front = 1, Back = 2, FourDrive = 3 };

enum class CarLightState { OFF = 1, ON = 2 };
