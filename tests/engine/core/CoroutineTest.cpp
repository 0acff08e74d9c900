/*
 * Runs coroutines and delayed calls on a Behaviour through simulated frames and checks when each
 * one resumes, finishes or is dropped. Runner's coroutines write the frame number or time at which
 * they continue into its own fields, and the tests read these after moving the clock with
 * RunFrames or RunSeconds. StartCoroutine already runs a body up to its first wait, so an entry
 * can exist before any frame has run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class Runner : public Behaviour {
 public:
  std::vector<int> frames;
  std::vector<float> times;
  bool childDone = false;

  Coroutine EveryFrame(int count) {
    for (int i = 0; i < count; ++i) {
      frames.push_back(Time::frameCount());
      co_await NextFrame{};
    }
  }
  Coroutine AfterSeconds(float s) {
    co_await WaitForSeconds{s};
    times.push_back(Time::time());
  }
  Coroutine Child() {
    co_await WaitForSeconds{0.5f};
    childDone = true;
  }
  Coroutine Parent() {
    co_await Child();
    times.push_back(Time::time());
  }
  Coroutine AtEndOfFrame() {
    co_await EndOfFrame{};
    frames.push_back(Time::frameCount());
  }
};

using CoroutineTest = vtest::EngineTest;
}  // namespace

TEST_F(CoroutineTest, RunsToTheFirstAwaitAtOnceThenOncePerFrame) {
  Runner& r = GameObject::Create("R").AddComponent<Runner>();
  r.StartCoroutine("frames", r.EveryFrame(3));
  EXPECT_EQ(r.frames, std::vector<int>{0});
  RunFrames(5);
  // The wait begun before frame 0 ends in frame 1, so 0 is not recorded twice. The spare frames
  // let the last resume leave the loop and end the routine.
  EXPECT_EQ(r.frames, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(r.IsCoroutineRunning("frames"));
}

TEST_F(CoroutineTest, WaitForSecondsResumesOnTheFirstFrameAtOrAfterTheTime) {
  Runner& r = GameObject::Create("R").AddComponent<Runner>();
  r.StartCoroutine("wait", r.AfterSeconds(1.f));
  RunSeconds(0.99f);
  EXPECT_TRUE(r.times.empty());
  RunSeconds(0.05f);
  ASSERT_EQ(r.times.size(), 1u);
  // Frames are 1/60 s long, so the resume can come up to one frame after the full second.
  EXPECT_NEAR(r.times[0], 1.f, 1.f / 60.f + 1e-4f);
}

TEST_F(CoroutineTest, AwaitingAnotherCoroutineWaitsForItToFinish) {
  Runner& r = GameObject::Create("R").AddComponent<Runner>();
  r.StartCoroutine("parent", r.Parent());
  RunSeconds(0.4f);
  EXPECT_FALSE(r.childDone);
  RunSeconds(0.2f);
  EXPECT_TRUE(r.childDone);
  EXPECT_EQ(r.times.size(), 1u);
}

TEST_F(CoroutineTest, EndOfFrameResumesInTheSameFrame) {
  Runner& r = GameObject::Create("R").AddComponent<Runner>();
  r.StartCoroutine("end", r.AtEndOfFrame());
  RunFrames(1);
  EXPECT_EQ(r.frames, std::vector<int>{0});
}

TEST_F(CoroutineTest, StopByNameAndDisablingStopRoutines) {
  Runner& r = GameObject::Create("R").AddComponent<Runner>();
  r.StartCoroutine("a", r.EveryFrame(100));
  r.StopCoroutine("a");
  RunFrames(3);
  EXPECT_EQ(r.frames.size(), 1u);
  r.StartCoroutine("b", r.EveryFrame(100));
  r.SetEnabled(false);
  RunFrames(3);
  // One entry from the immediate first step of "a" and one from that of "b"; neither got as far as
  // a resume.
  EXPECT_EQ(r.frames.size(), 2u);
  EXPECT_FALSE(r.IsCoroutineRunning("b"));
}

TEST_F(CoroutineTest, AnInactiveBehaviourCannotStartARoutine) {
  GameObject& go = GameObject::Create("R");
  Runner& r = go.AddComponent<Runner>();
  go.SetActive(false);
  r.StartCoroutine("a", r.EveryFrame(3));
  // Not even the part before the first co_await has run, unlike a start on an active object.
  EXPECT_TRUE(r.frames.empty());
}

TEST_F(CoroutineTest, InvokeCallsOnceAfterTheDelayAndCanBeCancelledByName) {
  Runner& r = GameObject::Create("R").AddComponent<Runner>();
  int calls = 0, repeats = 0;
  r.Invoke("recoveryOriginal", 2.f, [&] { ++calls; });
  r.Invoke("other", 1.f, [&] { ++calls; });
  r.InvokeRepeating("tick", 0.5f, 0.5f, [&] { ++repeats; });
  EXPECT_TRUE(r.IsInvoking("recoveryOriginal"));
  r.CancelInvoke("other");
  RunSeconds(1.9f);
  EXPECT_EQ(calls, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(r.IsInvoking("recoveryOriginal"));
  // Ticks at about 0.5, 1.0, 1.5 and 2.0 s fit in the 2.1 s run so far.
  EXPECT_EQ(repeats, 4);
  // Without a name it cancels the repeating call too; otherwise the next second would add about
  // two ticks.
  r.CancelInvoke();
  RunSeconds(1.f);
  EXPECT_EQ(repeats, 4);
}

TEST_F(CoroutineTest, DestroyingTheOwnerDropsItsDelayedCalls) {
  GameObject& go = GameObject::Create("R");
  Runner& r = go.AddComponent<Runner>();
  int calls = 0;
  r.Invoke("late", 0.5f, [&] { ++calls; });
  Destroy(&go);
  RunSeconds(1.f);
  EXPECT_EQ(calls, 0);
}
