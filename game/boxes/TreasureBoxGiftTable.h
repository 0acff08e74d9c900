#pragma once
// The gift table of one box grade: how many gifts a box holds, how many of them are money,
// and the chances of each money entry, car and technology point type. Every chance array
// sums to 1.
#include <array>
#include <span>

#include "data/GameEnums.h"

struct TreasureBoxGiftTable {
  int GiftCounts = 0;                     // gifts per box
  std::span<const int> MoneyCount;        // candidate numbers of money gifts, equal chance
  float CarPointCount = 0.f;              // chance 0..1 that a non-money gift is a car point
  float TechnologyPointCount = 0.f;       // complement of CarPointCount (informative)
  std::array<MoneyType, 5> m_MoneyType{};
  std::array<int, 5> m_MoneyNum{};
  std::array<float, 5> m_MoneyProbability{};
  std::array<float, 8> m_CarsProbability{};  // entry k for car k + 1
  std::array<float, 3> m_TechnologyPointProbability{};  // entry k for type k + 1
};

// Shared by the three collectable grades.
namespace GiftTableCommon {
inline constexpr std::array<MoneyType, 5> MoneyTypes = {MoneyType::Gold, MoneyType::Gold, MoneyType::Gold,
                                                        MoneyType::Gold, MoneyType::Diamond};
inline constexpr std::array<float, 5> MoneyProbability = {0.25f, 0.25f, 0.25f, 0.15f, 0.1f};
inline constexpr std::array<float, 3> TechnologyPointProbability = {0.33333f, 0.33333f, 0.33334f};
}  // namespace GiftTableCommon
