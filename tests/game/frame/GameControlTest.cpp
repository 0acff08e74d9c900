#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "frame/GameControl.h"
#include "game/frame/FrameFixture.h"

using engine::GameObject;

namespace {
std::vector<std::string> g_calls;

// A behaviour that stops and continues itself with the pause hub, as the car and the
// cameras do.
class Pausable : public engine::Behaviour {
 public:
  explicit Pausable(std::string id) : id_(std::move(id)) {}
  void OnEnable() override {
    GameControl::RegisterOnPauseListener(this, &Pausable::OnPause);
    GameControl::RegisterOnResumeListener(this, &Pausable::OnResume);
  }
  void OnDisable() override {
    GameControl::UnRegisterOnPauseListener(this, &Pausable::OnPause);
    GameControl::UnRegisterOnResumeListener(this, &Pausable::OnResume);
  }
  void OnPause() { g_calls.push_back(id_ + ".pause"); }
  void OnResume() { g_calls.push_back(id_ + ".resume"); }

 private:
  std::string id_;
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
  engine::Destroy(&a);
  RunFrames(1);
  g_calls.clear();
  control->setResume();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b.resume"}));
}

TEST_F(GameControlTest, ListenerRegisteredTwiceIsCalledTwiceAndMustBeRemovedTwice) {
  GameControl::RegisterOnPauseListener(&FreeListener);
  GameControl::RegisterOnPauseListener(&FreeListener);
  control->setPause();
  EXPECT_EQ(g_calls.size(), 2u);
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
  engine::Destroy(&control->gameObject());
  RunFrames(1);
  EXPECT_EQ(GameControl::Instance(), nullptr);
  GameControl& next = GameObject::Create("GameControl").AddComponent<GameControl>();
  next.setPause();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.pause"}));
}
