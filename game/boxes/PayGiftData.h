#pragma once
// The paid box of the box screen: bought for diamonds, it holds 3 car points, every car
// equally likely.
#include <array>

struct PayGiftData {
  static constexpr int priceDiamond = 50;  // diamonds
  static constexpr int GiftCounts = 3;
  static inline constexpr std::array<float, 8> m_CarsProbability = {0.125f, 0.125f, 0.125f, 0.125f,
                                                                    0.125f, 0.125f, 0.125f, 0.125f};
};
