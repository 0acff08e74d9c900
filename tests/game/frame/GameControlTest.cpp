/*
 * Tests the pause hub: a scene object raises pause and resume, and listeners subscribed to static
 * lists write their calls to a shared log. The tests compare that log to check call order,
 * listeners that vanish before or during a call, and duplicate registrations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "frame/GameControl.h"
#include "game/frame/FrameFixture.h"

using engine::GameObject;

namespace {
// Shared by the listeners in this file and cleared in SetUp, so no test sees calls from the one
// before.
std::vector<std::string> g_calls;

// A behaviour that stops and continues itself with the pause hub, as the car and the
// cameras do: subscribed while enabled.
class Pausable : public engine::Behaviour {
 public:
  explicit Pausable(std::string id) : id_(std::move(id)) {}
  void OnEnable() override {
    // The subscription lives in a member, so the behaviour stays in the list until OnDisable
    // resets it.
    onPause_ = GameControl::OnPauseGame.Subscribe(this, &Pausable::OnPause);
    onResume_ = GameControl::OnResumeGame.Subscribe(this, &Pausable::OnResume);
  }
  void OnDisable() override {
    onPause_.Reset();
    onResume_.Reset();
  }
  void OnPause() {
    g_calls.push_back(id_ + ".pause");
    // DestroyImmediate removes the other listener while the hub is still working through its list.
    if (destroyOnPause) engine::DestroyImmediate(destroyOnPause);
  }
  void OnResume() { g_calls.push_back(id_ + ".resume"); }
  engine::GameObject* destroyOnPause = nullptr;  // another listener's object, gone at once

 private:
  std::string id_;
  engine::Subscription onPause_, onResume_;
};

void FreeListener() { g_calls.push_back("free"); }

class GameControlTest : public vtest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    g_calls.clear();
    control = &GameObject::Create("GameControl").AddComponent<GameControl>();
  }
  GameControl* control = nullptr;
};
}  // namespace

TEST_F(GameControlTest, RaisingWithNoListenerDoesNothing) {
  control->setPause();
  control->setResume();
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(GameControl::Instance(), control);
}

TEST_F(GameControlTest, PauseThenResumeCallsEveryListenerOnceInRegistrationOrder) {
  GameObject::Create("A").AddComponent<Pausable>("a");
  GameObject::Create("B").AddComponent<Pausable>("b");
  // This listener joins the pause list only, so "free" has no counterpart in the resume half.
  GameControl::RegisterOnPauseListener(&FreeListener);
  control->setPause();
  control->setResume();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.pause", "b.pause", "free", "a.resume", "b.resume"}));
}

TEST_F(GameControlTest, BehaviourDestroyedWhilePausedIsNotResumed) {
  GameObject& a = GameObject::Create("A");
  a.AddComponent<Pausable>("a");
  GameObject::Create("B").AddComponent<Pausable>("b");
  control->setPause();
  // Destroy is followed by a frame so that the object is really gone before resume is raised.
  engine::Destroy(&a);
  RunFrames(1);
  g_calls.clear();
  control->setResume();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b.resume"}));
}

TEST_F(GameControlTest, ABehaviourDestroyedByAnEarlierListenerIsNotCalledByThatPause) {
  Pausable& first = GameObject::Create("A").AddComponent<Pausable>("a");
  GameObject& b = GameObject::Create("B");
  b.AddComponent<Pausable>("b");
  GameObject::Create("C").AddComponent<Pausable>("c");
  // "a" is called first and destroys "b" before its turn. The hub must skip "b" and still reach
  // "c".
  first.destroyOnPause = &b;
  control->setPause();
  control->setResume();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.pause", "c.pause", "a.resume", "c.resume"}));
}

TEST_F(GameControlTest, ListenerRegisteredTwiceIsCalledTwiceAndMustBeRemovedTwice) {
  GameControl::RegisterOnPauseListener(&FreeListener);
  GameControl::RegisterOnPauseListener(&FreeListener);
  control->setPause();
  EXPECT_EQ(g_calls.size(), 2u);
  // One call removes one of the two entries, so the next pause still reaches the listener once.
  GameControl::UnRegisterOnPauseListener(&FreeListener);
  GameControl::UnRegisterOnResumeListener(&FreeListener);  // not registered there: nothing
  g_calls.clear();
  control->setPause();
  EXPECT_EQ(g_calls.size(), 1u);
  GameControl::UnRegisterOnPauseListener(&FreeListener);
  g_calls.clear();
  control->setPause();
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(GameControlTest, ListsOutliveTheSceneController) {
  GameObject::Create("A").AddComponent<Pausable>("a");
  // The subscriptions belong to the class and not to this object, so a new controller reaches "a"
  // without a second registration.
  engine::Destroy(&control->gameObject());
  RunFrames(1);
  EXPECT_EQ(GameControl::Instance(), nullptr);
  GameControl& next = GameObject::Create("GameControl").AddComponent<GameControl>();
  next.setPause();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.pause"}));
}
