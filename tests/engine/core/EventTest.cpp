#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

using namespace engine;

namespace {
std::vector<std::string> g_calls;
void FreeListener() { g_calls.push_back("free"); }

struct Listener {
  std::string id;
  void OnEvent() { g_calls.push_back(id); }
  void OnInt(int v) { g_calls.push_back(id + std::to_string(v)); }
};

class EventTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
};
}  // namespace

TEST_F(EventTest, RaisingAnEmptyEventDoesNothing) {
  VoidEvent e;
  e.Raise();
  EXPECT_TRUE(e.Empty());
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventTest, CallsInRegistrationOrderAndTwiceRegisteredTwice) {
  VoidEvent e;
  Listener a{"a"}, b{"b"};
  e.Register(&a, &Listener::OnEvent);
  e.Register(&b, &Listener::OnEvent);
  e.Register(&a, &Listener::OnEvent);
  e.Register(&FreeListener);
  e.Raise();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "a", "free"}));
}

TEST_F(EventTest, UnRegisterRemovesTheLastRegistrationOnly) {
  VoidEvent e;
  Listener a{"a"}, b{"b"};
  e.Register(&a, &Listener::OnEvent);
  e.Register(&b, &Listener::OnEvent);
  e.Register(&a, &Listener::OnEvent);
  e.UnRegister(&a, &Listener::OnEvent);
  e.Raise();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b"}));
  Listener stranger{"x"};
  e.UnRegister(&stranger, &Listener::OnEvent);  // not registered: nothing happens
  EXPECT_EQ(e.Count(), 2);
}

TEST_F(EventTest, ChangingTheListWhileRaisingIsSafeAndAffectsTheNextRaise) {
  Event<int> e;
  Listener a{"a"};
  ListenerKey selfKey(&e, 7);
  e.Register(selfKey, [&](int v) {
    g_calls.push_back("self" + std::to_string(v));
    e.UnRegister(selfKey);
    e.Register(&a, &Listener::OnInt);
  });
  e.Raise(1);
  e.Raise(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"self1", "a2"}));
}

TEST_F(EventTest, SameMethodOnTwoObjectsAreDifferentListeners) {
  VoidEvent e;
  Listener a{"a"}, b{"b"};
  e.Register(&a, &Listener::OnEvent);
  e.Register(&b, &Listener::OnEvent);
  e.UnRegister(&a, &Listener::OnEvent);
  e.Raise();
  EXPECT_EQ(g_calls, std::vector<std::string>{"b"});
}
