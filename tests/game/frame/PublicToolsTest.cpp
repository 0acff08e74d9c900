/*
 * Checks how PublicTools turns floats into short text, tests floats against zero and shuffles a
 * list, by direct calls without a fixture or scene. The number cases sit on the edges where the
 * result switches. The shuffle draws from the engine's shared random state, so that test seeds the
 * state itself before the runs it compares.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "engine/core/Random.h"
#include "frame/PublicTools.h"

TEST(PublicToolsTest, FloatToStringCutsBelowAThousandAndShowsThousandsWithOneDecimal) {
  struct Case {
    float value;
    const char* text;
  };
  // Below 1000 the fraction is cut off toward zero, so 7.99 gives "7" and -5.7 gives "-5". From
  // 1000 up the value is divided by 1000 and rounded to one decimal: 99999 gives 99.999 and so
  // "100.0k". 1250 is an exact tie and goes up to 1.3k, where rounding half to even would give
  // 1.2k.
  const Case cases[] = {
      {0.f, "0"},         {7.99f, "7"},       {999.9f, "999"},   {1000.f, "1.0k"},   {1500.f, "1.5k"},
      {1250.f, "1.3k"},   {12345.f, "12.3k"}, {99999.f, "100.0k"}, {2500000.f, "2500.0k"}, {-5.7f, "-5"},
  };
  for (const Case& c : cases) EXPECT_EQ(PublicTools::FloatToString(c.value), c.text) << c.value;
}

TEST(PublicToolsTest, FloatToStringShowsZeroForValuesThatAreNotNumbers) {
  EXPECT_EQ(PublicTools::FloatToString(std::numeric_limits<float>::quiet_NaN()), "0");
  EXPECT_EQ(PublicTools::FloatToString(std::numeric_limits<float>::infinity()), "0");
  // A finite value far outside the 64-bit integer range ends at -9 * 10^18, which still fits that
  // type, and large negative values get no "k".
  EXPECT_EQ(PublicTools::FloatToString(-std::numeric_limits<float>::max()), "-9000000000000000000");
}

TEST(PublicToolsTest, ZeroTestsUseExclusiveBoundsOfOneMillionth) {
  EXPECT_TRUE(PublicTools::IsFloatEqualZero(0.f));
  EXPECT_TRUE(PublicTools::IsFloatEqualZero(0.0000009f));
  EXPECT_TRUE(PublicTools::IsFloatEqualZero(-0.0000009f));
  EXPECT_FALSE(PublicTools::IsFloatEqualZero(0.000001f));
  EXPECT_FALSE(PublicTools::IsFloatEqualZero(-0.000001f));
  EXPECT_FALSE(PublicTools::IsFloatGreaterZero(0.000001f));
  // The next float above the bound is the smallest value that counts as greater, which pins the
  // bound as exclusive.
  EXPECT_TRUE(PublicTools::IsFloatGreaterZero(std::nextafter(0.000001f, 1.f)));
  EXPECT_FALSE(PublicTools::IsFloatGreaterZero(-1.f));
}

TEST(PublicToolsTest, ShuffleKeepsTheItemsAndRepeatsWithTheSameSeed) {
  std::vector<int> a(10), b(10);
  std::iota(a.begin(), a.end(), 0);
  b = a;
  engine::Random::InitState(77);
  PublicTools::GetDisruptedItems(a);
  engine::Random::InitState(77);
  PublicTools::GetDisruptedItems(b);
  EXPECT_EQ(a, b);
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected(10);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(sorted, expected);
  EXPECT_NE(a, expected);  // with this seed the order changes

  std::vector<int> empty;
  PublicTools::GetDisruptedItems(empty);
  std::vector<int> one{4};
  PublicTools::GetDisruptedItems(one);
  EXPECT_EQ(one, std::vector<int>{4});
}
