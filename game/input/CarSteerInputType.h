#pragma once
// The player's steering method, chosen in the pause menu.
enum class CarSteerInputType { UISteerButton = 1, UISteerWheel = 2, Acceleration = 3 };
