// The stand-alone widget effects: timings and end states of the scale pulse, the shake, the
// pop, the counting label and the lucky-draw wheel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"
#include "ui/effects/MainAppear.h"
#include "ui/effects/family/Alpha.h"
#include "ui/effects/family/Luck.h"
#include "ui/effects/family/LuckDrawTurn.h"
#include "ui/effects/family/Move.h"
#include "ui/effects/family/NumberAdd.h"
#include "ui/effects/family/Pop.h"
#include "ui/effects/family/Scale.h"
#include "ui/effects/family/Shake.h"
#include "ui/effects/family/SnakeFlow.h"

using engine::GameObject;
using engine::vec3;

namespace {
class SpecialEffectFamilyTest : public vtest::GameTest {
 protected:
  template <class T>
  T& Make(const std::string& name = "Effect") {
    GameObject& go = GameObject::Create(name);
    // Tests set the fields on the inactive object and then switch it on, so the effect starts with
    // their values and not with its defaults.
    go.SetActive(false);  // fields are set before the effect starts
    return go.AddComponent<T>();
  }
  static float ScaleX(const engine::Component& c) { return c.transform().localScale().x; }
  static float AngleZ(const engine::Component& c) {
    float z = c.transform().localEulerAngles().z;
    // Euler angles may come back as 0 to 360. Those above 180 are turned into negative ones, so
    // 350 becomes -10 and a swing to either side has the same size.
    return z > 180.f ? z - 360.f : z;
  }
};

// Writes what the wheel does to it into a log shared by all tiles, so the order of events across
// tiles is kept. The index in each entry is not set by the test.
class TestOption : public SpecialEffectLuck {
 public:
  bool attends = true;
  std::vector<std::string>* log = nullptr;
  bool isAttendTurn() override { return attends; }
  void specialShow() override { log->push_back("lit " + std::to_string(optionIndexID)); }
  void checkedShow() override { log->push_back("chosen " + std::to_string(optionIndexID)); }
};
}  // namespace

TEST_F(SpecialEffectFamilyTest, OnceScaleWaitsAtItsStartThenGrowsOverItsDuration) {
  auto& scale = Make<SpecialEffectScale>();
  scale.fromScale = vec3(0.5f);
  scale.waitTime = 0.3f;
  scale.durationTime = 0.5f;
  scale.gameObject().SetActive(true);
  // At 0.28 s the wait of 0.3 s is not over, so the scale must be exactly its start value.
  RunSeconds(0.28f);
  EXPECT_FLOAT_EQ(ScaleX(scale), 0.5f);
  RunSeconds(0.27f);  // about half way through the growth
  // At 0.55 s the growth has run for 0.25 of its 0.5 s: 0.5 + 0.5 * 0.5 = 0.75.
  EXPECT_NEAR(ScaleX(scale), 0.75f, 0.04f);
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(ScaleX(scale), 1.f);
  EXPECT_FALSE(scale.isRunning());
}

TEST_F(SpecialEffectFamilyTest, LoopScaleRestartsAtItsToScaleEachCycle) {
  auto& scale = Make<SpecialEffectScale>();
  // The loop swells from toScale, 1, towards fromScale, 1.2, and then drops back to 1, so the
  // roles of the two fields are the reverse of a single run.
  scale.fromScale = vec3(1.2f);
  scale.toScale = vec3(1.f);
  scale.effectType = EffectType::Loop;
  scale.durationTime = 0.5f;
  scale.gameObject().SetActive(true);
  std::vector<float> seen;
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames(1);
    seen.push_back(ScaleX(scale));
  }
  int restarts = 0;
  for (size_t i = 1; i < seen.size(); ++i) {
    // Within a cycle the scale does not fall, so each fall marks the start of a new cycle.
    if (seen[i] >= seen[i - 1]) continue;
    ++restarts;
    EXPECT_NEAR(seen[i], 1.f, 0.04f) << "a cycle begins at toScale";
  }
  // 120 frames are 2 s, or about four cycles of 0.5 s, with restarts near 0.5, 1 and 1.5 s.
  EXPECT_GE(restarts, 3);
  EXPECT_TRUE(scale.isRunning());
  scale.StopEffect();
  // Stopping in the middle of a cycle must not leave the widget swollen.
  EXPECT_FLOAT_EQ(ScaleX(scale), 1.f);
}

TEST_F(SpecialEffectFamilyTest, OnceShakeFadesToFourTenthsAndEndsUpright) {
  auto& shake = Make<SpecialEffectShake>();
  shake.gameObject().SetActive(true);
  float early = 0.f, late = 0.f;
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames(1);
    const float a = std::abs(AngleZ(shake));
    // Both windows are read from the engine clock, so the test relies on it starting near zero.
    if (engine::Time::time() < 0.5f) early = std::max(early, a);
    if (engine::Time::time() > 1.9f && shake.isRunning()) late = std::max(late, a);
  }
  EXPECT_GT(early, 9.f);
  EXPECT_LE(early, 10.f);
  EXPECT_GT(late, 3.5f);
  // The full swing is close to 10 degrees, and 0.4 of it is 4, which lies between the two bounds.
  EXPECT_LT(late, 4.6f) << "the swing fades to 0.4 of its size by the end";
  RunFrames(2);
  EXPECT_FALSE(shake.isRunning());
  // The effect must set the angle back at its end, or the widget would stay tilted by its last
  // swing.
  EXPECT_NEAR(AngleZ(shake), 0.f, 1e-3f);
}

TEST_F(SpecialEffectFamilyTest, StoppedPopSnapsToItsEndAndFinishesOnce) {
  auto& pop = Make<SpecialEffectPop>();
  pop.toPosition = vec3(100.f, 50.f, 0.f);
  pop.gameObject().SetActive(true);
  RunFrames(1);
  int finished = 0;
  pop.startPop([&](GameObject& popped) {
    ++finished;
    EXPECT_EQ(&popped, &pop.gameObject());
  });
  RunSeconds(0.3f);
  // 0.3 s into the pop the widget is under way but not yet half way, so the jump made by stopPop
  // can be seen.
  EXPECT_GT(pop.transform().localPosition().x, 10.f);
  EXPECT_LT(pop.transform().localPosition().x, 50.f);
  pop.stopPop();
  EXPECT_EQ(pop.transform().localPosition(), vec3(100.f, 50.f, 0.f));
  EXPECT_EQ(pop.transform().localScale(), vec3(1.f));
  // Long enough for the pop to have ended by itself, which would show a second call of the
  // callback.
  RunSeconds(1.5f);
  EXPECT_EQ(finished, 1);
  pop.startPop([&](GameObject&) { ++finished; });  // a stopped pop finishes at once
  // No frame runs in between, so the callback is called inside startPop.
  EXPECT_EQ(finished, 2);
}

TEST_F(SpecialEffectFamilyTest, NumberCountsUpAtMostEveryTenthOfASecond) {
  auto& counter = Make<SpecialEffectNumberAdd>();
  auto& label = counter.gameObject().AddComponent<engine::Label>();
  counter.lab_Number = &label;
  counter.gameObject().SetActive(true);
  counter.setText(500);
  std::vector<std::string> shown{label.text()};
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    // Keeps each new text once; frames that repeat the last one add nothing.
    if (label.text() != shown.back()) shown.push_back(label.text());
  }
  EXPECT_EQ(shown.back(), "+ 500");
  EXPECT_GE(shown.size(), 4u);
  // Five changes in 0.5 s and the text at the start make six entries, with one more allowed.
  EXPECT_LE(shown.size(), 7u) << "0.5 s of counting at one change per 0.1 s";
}

TEST_F(SpecialEffectFamilyTest, WheelRunsFastestMidwayAndStopsOnTheChosenOption) {
  GameObject& wheelObject = GameObject::Create("Wheel");
  // The wheel stays inactive until its eight tiles are in place, so they are there when it starts.
  wheelObject.SetActive(false);
  auto& wheel = wheelObject.AddComponent<SpecialEffectLuckDrawTurn>();
  std::vector<std::string> log;
  for (int i = 0; i < 8; ++i) {
    auto& option = GameObject::Create("Tile", &wheelObject.transform()).AddComponent<TestOption>();
    option.log = &log;
    option.attends = i != 5;  // one tile sits out, unless it is the chosen one
  }
  wheelObject.SetActive(true);
  int steps = 0;
  std::vector<float> stepTimes;
  wheel.OnDrawTurn.Register(engine::ListenerKey(this, 0), [&] {
    ++steps;
    stepTimes.push_back(engine::Time::time());
  });
  // The end option has to be set before the draw starts, as the run is steered to it.
  wheel.setEndOptionIndex(6);
  ASSERT_TRUE(wheel.startLuckDraw());
  // Stops after 30 s at the latest, so a wheel that never ends fails the next check instead of
  // hanging the test.
  for (int frame = 0; frame < 60 * 30 && wheel.isTurning; ++frame) RunFrames(1);
  ASSERT_FALSE(wheel.isTurning);
  EXPECT_EQ(log.back(), "chosen 6");
  EXPECT_EQ(std::count(log.begin(), log.end(), "lit 5"), 0) << "a tile that sits out is never lit";
  // Seven of the eight tiles take part, so a full circle is 7 steps; three circles, for example,
  // would need at least 21.
  EXPECT_GE(steps, 7 * wheel.turnCircleSum) << "at least the drawn number of circles";
  // Also keeps the indexes below in range: with 10 steps the middle is 5, and the gap is read from
  // steps 5 and 6.
  ASSERT_GE(stepTimes.size(), 10u);
  const size_t mid = stepTimes.size() / 2;
  const float startGap = stepTimes[2] - stepTimes[1];
  const float midGap = stepTimes[mid + 1] - stepTimes[mid];
  EXPECT_LT(midGap, startGap) << "faster in the middle of the run";
  // There are only eight tiles, so option 42 does not exist and the wheel must refuse to start.
  wheel.setEndOptionIndex(42);
  engine::Debug::Capture capture;
  EXPECT_FALSE(wheel.startLuckDraw());
}

TEST_F(SpecialEffectFamilyTest, AppearBehavioursStartItemKAfterKSteps) {
  GameObject& menu = GameObject::Create("Menu");
  auto& appear = menu.AddComponent<MainAppear>();
  std::vector<SpecialEffectScale*> items;
  for (int k = 0; k < 4; ++k) {
    auto& s = Make<SpecialEffectScale>("Item");
    // Otherwise switching the item on would start its effect by itself, before the menu gives the
    // order.
    s.OnAwake = false;
    s.durationTime = 0.1f;
    s.gameObject().SetActive(true);
    items.push_back(&s);
    (k % 2 ? appear.effectScale_02 : appear.effectScale_01).emplace_back(&s);
  }
  RunFrames(1);
  appear.StartEffectAppear();
  // Items 0 and 1 are first in their rows (no wait), items 2 and 3 second (0.05 s).
  RunFrames(2);
  EXPECT_GT(ScaleX(*items[0]), 0.f);
  EXPECT_GT(ScaleX(*items[1]), 0.f);
  EXPECT_FLOAT_EQ(ScaleX(*items[2]), 0.f) << "the second of a row waits 0.05 s";
  // The last items need 0.05 s of waiting and 0.1 s of growth, so all are finished by now.
  RunSeconds(0.3f);
  for (auto* s : items) EXPECT_FLOAT_EQ(ScaleX(*s), 1.f);
}

TEST_F(SpecialEffectFamilyTest, SnakeRunsClockwiseRoundItsFrameWithoutLosingParts) {
  auto& snake = Make<SpecialEffectSnakeFlow>();
  snake.Rect_Width = 100.f;
  snake.Rect_Height = 60.f;
  snake.partSide_Length = 5.f;
  snake.snakeLength = 12;
  snake.flowSpeed = 60.f;
  // The part's builder does nothing, since only the number and the positions of the parts matter
  // here.
  snake.partSnake = engine::Prefab{"", "Part", [](GameObject&) {}};
  snake.gameObject().SetActive(true);
  std::vector<MoveDirection> headings;
  for (int frame = 0; frame < 240; ++frame) {
    RunFrames(1);
    // Checked in each frame, because a part could get lost at a corner and be replaced later.
    ASSERT_EQ(snake.parts.size(), 12u);
    for (const auto& part : snake.parts) {
      const vec3 p = part->transform().localPosition();
      // The frame is centred on the snake's origin, so a width of 100 gives 50 to each side and a
      // height of 60 gives 30.
      ASSERT_LE(std::abs(p.x), 50.f) << "inside the frame";
      ASSERT_LE(std::abs(p.y), 30.f) << "inside the frame";
    }
    // Records a heading only when it changes, so one side of the frame gives one entry however
    // many frames it takes.
    if (headings.empty() || headings.back() != snake.moveDirection) headings.push_back(snake.moveDirection);
  }
  ASSERT_GE(headings.size(), 5u) << "more than one lap in 4 s";
  const std::vector<MoveDirection> lap{MoveDirection::Right, MoveDirection::Down, MoveDirection::Left,
                                       MoveDirection::Up, MoveDirection::Right};
  EXPECT_EQ(std::vector<MoveDirection>(headings.begin(), headings.begin() + 5), lap);
}

TEST_F(SpecialEffectFamilyTest, FadeAndMoveSwitchTheirObjectOnAndOffAgain) {
  auto& fade = Make<SpecialEffectAlpha>();
  auto& label = fade.gameObject().AddComponent<engine::Label>();
  fade.IsHideAfter = true;
  fade.speed = 4.f;  // 0.2 -> 1 in 0.2 s, done after 0.25 s
  fade.StartAlphaChange();
  // The object was made inactive, so the start call itself has to switch it on.
  EXPECT_TRUE(fade.gameObject().activeSelf());
  RunSeconds(0.21f);
  // At 0.21 s the fade has reached full alpha, and the object stays on until the effect ends at
  // 0.25 s.
  EXPECT_FLOAT_EQ(label.alpha(), 1.f);
  RunSeconds(0.1f);
  EXPECT_FALSE(fade.gameObject().activeSelf());

  auto& move = Make<SpecialEffectMove>();
  move.moveDirection = vec3(0.f, 1.f, 0.f);
  move.moveTime = 0.5f;
  move.sportSpeed = 100.f;
  move.IsHideAfter = true;
  move.StartMove();
  RunSeconds(0.25f);
  // 100 units per second for 0.25 s make 25, and the whole 0.5 s make 50. The room of 2 units
  // covers one frame of movement, about 1.7.
  EXPECT_NEAR(move.transform().localPosition().y, 25.f, 2.f);
  RunSeconds(0.3f);
  EXPECT_NEAR(move.transform().localPosition().y, 50.f, 2.f);
  // At 0.55 s the move is over, and IsHideAfter has switched the object off at its end position.
  EXPECT_FALSE(move.gameObject().activeSelf());
}
