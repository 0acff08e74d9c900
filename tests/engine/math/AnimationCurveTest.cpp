/*
 * Checks keyframe curves: evaluation between keys and outside their range, wrap modes, editing,
 * and stepped tangents. Expected values come from curves simple enough to work out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/AnimationCurve.h"

using namespace engine;

TEST(AnimationCurveTest, TheDefaultLineEvaluatesToItsTimeInsideAndHoldsItsEndsOutside) {
  const AnimationCurve line = AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
  ASSERT_EQ(line.length(), 2);
  EXPECT_FLOAT_EQ(line[0].outTangent, 1.f);
  EXPECT_FLOAT_EQ(line[1].inTangent, 1.f);
  const struct { float t, want; } cases[] = {{0.f, 0.f}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.9f, 0.9f},
                                             {1.f, 1.f}, {-1.f, 0.f},   {-0.3f, 0.f}, {1.7f, 1.f}};
  for (const auto& c : cases) EXPECT_NEAR(line.Evaluate(c.t), c.want, 1e-5f) << "t " << c.t;
}

TEST(AnimationCurveTest, FlatTangentsEaseInAndOutAndKeysPassThroughTheirValues) {
  const AnimationCurve ease = AnimationCurve::EaseInOut(0.f, 0.f, 2.f, 10.f);
  EXPECT_NEAR(ease.Evaluate(1.f), 5.f, 1e-4f);                        // symmetric
  // A tenth of the way in, the cubic gives 3 * 0.01 - 2 * 0.001 = 0.028, so about 0.28 where a
  // straight line would give 1.
  EXPECT_LT(ease.Evaluate(0.2f), 0.1f * 10.f);                       // slow start
  EXPECT_GT(ease.Evaluate(1.8f), 0.9f * 10.f);                       // slow end
  AnimationCurve three({{0.f, 0.f}, {1.f, 4.f}, {3.f, -2.f}});
  for (const Keyframe& k : three.keys()) EXPECT_FLOAT_EQ(three.Evaluate(k.time), k.value);
}

TEST(AnimationCurveTest, WrapModesRepeatOrMirrorTheRangeOnEachSide) {
  AnimationCurve line = AnimationCurve::Linear(1.f, 0.f, 3.f, 2.f);  // value = t - 1 on [1, 3]
  line.postWrapMode = WrapMode::Loop;
  line.preWrapMode = WrapMode::PingPong;
  // The range is 2 long. 6.25 lies 5.25 past the start, which leaves 1.25 after two whole loops;
  // -0.5 lies 1.5 before the start and mirrors to t = 2.5, value 1.5.
  const struct { float t, want; } cases[] = {
      {3.5f, 0.5f}, {6.25f, 1.25f},   // loop after the end
      {0.5f, 0.5f}, {-0.5f, 1.5f},    // ping-pong before the start: mirrored once, then forwards
      {-1.5f, 1.5f}, {-2.5f, 0.5f}};
  for (const auto& c : cases) EXPECT_NEAR(line.Evaluate(c.t), c.want, 1e-4f) << "t " << c.t;
}

TEST(AnimationCurveTest, EditingKeysKeepsThemInTimeOrderAndRefusesADuplicateTime) {
  AnimationCurve curve;
  EXPECT_FLOAT_EQ(curve.Evaluate(3.f), 0.f);  // no keys
  EXPECT_EQ(curve.AddKey(Keyframe{2.f, 5.f}), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(-8.f), 5.f);  // one key: everywhere its value
  EXPECT_EQ(curve.AddKey(Keyframe{0.f, 1.f}), 0);
  // A refused key returns -1 and leaves the existing (2, 5) alone, which the slope below depends
  // on: (5 - 1) / (2 - 0) = 2.
  EXPECT_EQ(curve.AddKey(Keyframe{2.f, 9.f}), -1);
  EXPECT_EQ(curve.AddKey(1.f, 3.f), 1);  // between (0, 1) and (2, 5): smooth slope 2
  EXPECT_FLOAT_EQ(curve[1].inTangent, 2.f);
  // The return value is the key's new index: moving time 0 to 3 puts it behind 1 and 2.
  EXPECT_EQ(curve.MoveKey(0, Keyframe{3.f, 0.f}), 2);
  EXPECT_FLOAT_EQ(curve[0].time, 1.f);
  EXPECT_EQ(curve.MoveKey(0, Keyframe{2.f, 0.f}), -1);
  // An index out of range is ignored, so three keys remain.
  curve.RemoveKey(7);
  EXPECT_EQ(curve.length(), 3);
}

TEST(AnimationCurveTest, AnInfiniteTangentHoldsTheLeftValueUpToTheNextKey) {
  const float inf = std::numeric_limits<float>::infinity();
  // The fields are time, value, in tangent and out tangent; the segment has an infinite tangent at
  // both its ends.
  AnimationCurve step({{0.f, 1.f, 0.f, inf}, {1.f, 7.f, inf, 0.f}});
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.f);
  EXPECT_FLOAT_EQ(step.Evaluate(1.f), 7.f);
}
