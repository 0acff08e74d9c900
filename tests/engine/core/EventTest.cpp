/*
 * Exercises the listener list of Event: call order, duplicate registrations, removal, changes made
 * during a raise, and what happens when a token, an event or a listening object goes away.
 * Listeners append to the shared g_calls, so a test can compare one exact sequence of calls over
 * several raises. The fixture clears that list before each test because it is global.
 */
#include <gtest/gtest.h>

#include <memory>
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
  // Two entries match here. Dropping the later one leaves a, b; dropping the earlier one would
  // leave b, a.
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
  // A lambda has no object and method pair to be found by, so it needs an explicit key to
  // unregister itself.
  ListenerKey selfKey(&e, 7);
  e.Register(selfKey, [&](int v) {
    g_calls.push_back("self" + std::to_string(v));
    e.UnRegister(selfKey);
    // Added during Raise(1), so a is first called by Raise(2), when the lambda is already gone.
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

TEST_F(EventTest, ASubscriptionLastsAsLongAsItsTokenAndKeepsItsPlaceInTheOrder) {
  VoidEvent e;
  Listener a{"a"}, b{"b"}, c{"c"};
  e.Register(&a, &Listener::OnEvent);
  Subscription token = e.Subscribe(&b, &Listener::OnEvent);
  e.Register(&c, &Listener::OnEvent);
  e.Raise();
  EXPECT_TRUE(token.Active());
  {
    Subscription moved = std::move(token);  // the registration moves with the token
    EXPECT_FALSE(token.Active());
    e.Raise();
  }
  e.Raise();
  // The three raises in turn: b held by token, b held by moved, and b gone because moved left its
  // scope. In the first two b keeps its place between a and c.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "c", "a", "b", "c", "a", "c"}));
  EXPECT_EQ(e.Count(), 2);
}

TEST_F(EventTest, ASubscriptionEndedWhileRaisingIsNotCalledByThatRaise) {
  Event<int> e;
  Listener b{"b"};
  // Declared ahead of the lambda that captures it by reference, and filled only after first is
  // registered, so that a raise reaches first before it.
  Subscription later;
  Subscription first = e.Subscribe(ListenerKey(&e, 1), [&](int v) {
    g_calls.push_back("first" + std::to_string(v));
    later.Reset();
  });
  later = e.Subscribe(&b, &Listener::OnInt);
  // The listener behind later is still registered when this raise starts; the Reset within the
  // first call has to keep it from being reached.
  e.Raise(1);
  e.Raise(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first1", "first2"}));
}

TEST_F(EventTest, ReplacingOrUnregisteringASubscriptionLeavesOtherRegistrationsAlone) {
  VoidEvent e;
  Listener a{"a"}, b{"b"};
  e.Register(&a, &Listener::OnEvent);
  Subscription token = e.Subscribe(&a, &Listener::OnEvent);
  e.UnRegister(&a, &Listener::OnEvent);  // by key: removes the last one, the subscription's
  token.Reset();                         // already gone: the plain registration stays
  EXPECT_EQ(e.Count(), 1);
  token = e.Subscribe(&b, &Listener::OnEvent);
  token = e.Subscribe(&a, &Listener::OnEvent);  // the new one ends the old one
  e.Raise();
  // One call comes from the plain registration and one from the token's current subscription. The
  // subscription of b ended when the token was assigned again.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "a"}));
}

TEST_F(EventTest, ASubscriptionMayOutliveItsEvent) {
  Subscription token;
  {
    VoidEvent e;
    Listener a{"a"};
    token = e.Subscribe(&a, &Listener::OnEvent);
  }
  // The event died with the scope above, so the token has to notice that by itself rather than
  // reach into it.
  EXPECT_FALSE(token.Active());
  token.Reset();  // touches nothing
}

namespace {
// An engine object whose member listens: once it is destroyed it must not be called.
struct Probe : Object {
  int calls = 0;
  void OnEvent() { ++calls, g_calls.push_back("probe"); }
};
}  // namespace

TEST_F(EventTest, AMemberOfADestroyedObjectIsNeverCalledAndTheRaiseDropsIt) {
  VoidEvent e;
  Listener a{"a"};
  auto probe = std::make_unique<Probe>();
  e.Register(probe.get(), &Probe::OnEvent);
  e.Register(&a, &Listener::OnEvent);
  e.Raise();
  probe.reset();  // gone without unregistering
  auto other = std::make_unique<Probe>();  // may take the same memory and slot
  e.Raise();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"probe", "a", "a"}));
  EXPECT_EQ(other->calls, 0);
  // Only a is left: the raise removed the dead probe's entry, and other was never registered, even
  // if it sits at the same address.
  EXPECT_EQ(e.Count(), 1);
}
