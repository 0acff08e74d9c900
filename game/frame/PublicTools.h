#pragma once
// Small numeric helpers used across the game.
#include <span>
#include <string>

class PublicTools {
 public:
  // True when -0.000001 < value < 0.000001 (both bounds exclusive).
  static bool IsFloatEqualZero(float float_Value);
  // True when value > 0.000001.
  static bool IsFloatGreaterZero(float float_Value);
  // Below 1000: the integer part ("999" for 999.9). From 1000: thousands with one decimal
  // and a "k" ("1.0k", "12.3k"). A value that is not a finite number gives "0" (logged).
  static std::string FloatToString(float value);
  // Shuffles in place: for each index i in turn, swaps it with a uniformly drawn index of
  // the whole array (the game's own draw, kept so seeded runs repeat).
  static void GetDisruptedItems(std::span<int> array);
};
