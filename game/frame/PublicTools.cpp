#include "frame/PublicTools.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace {
constexpr float kEpsilon = 0.000001f;
}

bool PublicTools::IsFloatEqualZero(float float_Value) { return float_Value > -kEpsilon && float_Value < kEpsilon; }

bool PublicTools::IsFloatGreaterZero(float float_Value) { return float_Value > kEpsilon; }

std::string PublicTools::FloatToString(float value) {
  if (!std::isfinite(value)) {
    engine::Debug::LogWarning("PublicTools: FloatToString got a value that is not a number; showing 0");
    return "0";
  }
  if (value < 1000.f) {
    // Cut the fraction; values far below zero are clamped to what a long long holds.
    double whole = std::trunc(std::max(static_cast<double>(value), -9.0e18));
    return std::to_string(static_cast<long long>(whole));
  }
  // Thousands with one decimal, halves rounded away from zero (1250 shows "1.3k").
  double thousands = static_cast<double>(value / 1000.f);
  double rounded = std::round(thousands * 10.0) / 10.0;
  char text[64];
  std::snprintf(text, sizeof text, "%.1fk", rounded);
  return text;
}

void PublicTools::GetDisruptedItems(std::span<int> array) {
  const int n = static_cast<int>(array.size());
  for (int i = 0; i < n; ++i) {
    int j = engine::Random::Range(0, n);
    std::swap(array[i], array[j]);
  }
}
