/*
 * Tests single traffic lights and the junction control that cycles them. A light closes by putting
 * its volume on the road and opens by lifting it 20 m, switching its lamps and waking its
 * listeners. The control chooses the open lights from its running time. Some tests run real
 * frames, where Start first closes every light; others set the time by hand and call Step, so they
 * close the lights themselves.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "support/GameTest.h"
#include "traffic/TrafficLight.h"
#include "traffic/TrafficLightsControl.h"

using namespace engine;

namespace {

class TrafficLightTest : public vtest::GameTest {
 protected:
  TrafficLight& MakeLight(int i) {
    GameObject& anchor = GameObject::Create("Anchor" + std::to_string(i));
    // The height of 3 matches neither the closed height 0 nor the open height 20, so the checks
    // show that only x and z come from the anchor.
    anchor.transform().SetPosition({10.f * i, 3.f, 5.f});
    GameObject& go = GameObject::Create("Light" + std::to_string(i));
    go.SetTag("TrafficLight");
    auto& light = go.AddComponent<TrafficLight>();
    light.thisCollider = &anchor;
    light.lightRed = &GameObject::Create("Red");
    light.lightGreen = &GameObject::Create("Green");
    return light;
  }
  TrafficLightsControl& MakeControl(TrafficLightsControl::TrafficLightType type, int lights) {
    auto& control = GameObject::Create("Junction").AddComponent<TrafficLightsControl>();
    control.trafficLightType = type;
    // The order in the list decides the phase a light belongs to, and i also spaces the anchors 10
    // m apart.
    for (int i = 0; i < lights; ++i) control.trafficLights.emplace_back(&MakeLight(i));
    return control;
  }
  static bool Open(const Ref<TrafficLight>& l) { return l->roadCurrentState == RoadCurrentState::ON; }
  std::string States(const TrafficLightsControl& c) {
    std::string s;
    // One letter per light in list order: "GRGR" means lights 0 and 2 are open.
    for (const auto& l : c.trafficLights) s += Open(l) ? 'G' : 'R';
    return s;
  }
};

TEST_F(TrafficLightTest, ClosingPutsTheVolumeOnTheRoadAndOpeningLiftsItAndSwitchesLamps) {
  TrafficLight& light = MakeLight(1);
  light.CloseRoad();
  EXPECT_EQ(light.transform().position(), vec3(10, 0, 5));
  EXPECT_TRUE(light.lightRed->activeSelf());
  EXPECT_FALSE(light.lightGreen->activeSelf());
  light.OpenRoad();
  EXPECT_EQ(light.transform().position(), vec3(10, 20, 5));
  EXPECT_FALSE(light.lightRed->activeSelf());
  EXPECT_TRUE(light.lightGreen->activeSelf());
  // Missing lamps are skipped; the volume still moves.
  light.lightRed.reset();
  light.CloseRoad();
  EXPECT_EQ(light.roadCurrentState, RoadCurrentState::OFF);
  EXPECT_EQ(light.transform().position().y, 0.f);
}

TEST_F(TrafficLightTest, EveryLightStartsRedAndTheFirstFrameOpensTheFirstPhase) {
  auto& c = MakeControl(TrafficLightsControl::TrafficLightType::CrossWay, 4);
  c.trafficLights[0]->OpenRoad();  // whatever the scene data held, Start closes it
  RunFrames(1);
  EXPECT_EQ(States(c), "GRGR");
  EXPECT_EQ(c.trafficLights[1]->transform().position().y, 0.f);
  EXPECT_EQ(c.trafficLights[0]->transform().position().y, 20.f);
}

TEST_F(TrafficLightTest, CrossWayPhasesHaveStrictBoundsAndTheWrapFrameChangesNothing) {
  auto& c = MakeControl(TrafficLightsControl::TrafficLightType::CrossWay, 4);
  for (auto& l : c.trafficLights) l->CloseRoad();
  // A step of 0 s applies the phase without moving the clock, so the times set below are tested
  // exactly. The first phase runs from 0 up to 30, the second from 30 up to 50.
  c.Step(0.f);
  EXPECT_EQ(States(c), "GRGR");
  c.time = 29.99f; c.Step(0.f);
  EXPECT_EQ(States(c), "GRGR");
  c.time = 30.f; c.Step(0.f);   // exactly the phase end: the next phase
  EXPECT_EQ(States(c), "RGRG");
  c.time = 49.99f; c.Step(0.f);
  EXPECT_EQ(States(c), "RGRG");
  c.time = 50.f; c.Step(0.f);   // the cycle ends: time back to 0, nothing switches
  EXPECT_EQ(c.time, 0.f);
  EXPECT_EQ(States(c), "RGRG");
  c.Step(0.f);
  // The step after the wrap sees time 0 and opens the first phase again, one step late.
  EXPECT_EQ(States(c), "GRGR");
}

TEST_F(TrafficLightTest, ThreeWayOpensOneApproachAtATime) {
  auto& c = MakeControl(TrafficLightsControl::TrafficLightType::ThreeWay, 3);
  for (auto& l : c.trafficLights) l->CloseRoad();
  // Each phase is tested at its start and just before its end: 0 to 20, 20 to 35 and 35 to 60 s.
  const std::pair<float, const char*> cases[] = {
      {0.f, "GRR"}, {19.99f, "GRR"}, {20.f, "RGR"}, {34.99f, "RGR"}, {35.f, "RRG"}, {59.99f, "RRG"}};
  for (auto [t, want] : cases) {
    c.time = t;
    c.Step(0.f);
    EXPECT_EQ(States(c), want) << "at " << t;
  }
  c.time = 60.f;
  c.Step(0.f);
  EXPECT_EQ(c.time, 0.f);
  // The wrapping step only resets the time, so the third approach is still open.
  EXPECT_EQ(States(c), "RRG");
}

TEST_F(TrafficLightTest, ListenersWakeExactlyOnceAtTheNextOpening) {
  auto& c = MakeControl(TrafficLightsControl::TrafficLightType::CrossWay, 4);
  RunFrames(1);
  TrafficLight& red = *c.trafficLights[1];
  int woken = 0, late = 0;
  // The address of the counter makes the key, so the two listeners of this test stay distinct.
  red.OnOpenRoad.Register(ListenerKey(&woken, 1), [&] { ++woken; });
  RunSeconds(29.f);  // re-applying the closed state calls nobody and does not move it
  EXPECT_EQ(woken, 0);
  EXPECT_EQ(red.transform().position().y, 0.f);
  RunSeconds(2.f);   // 31 s: light 1 opens
  EXPECT_EQ(woken, 1);
  // Registered at about 31 s, while the light is already open. That must not count as an opening,
  // so this listener has to wait for the next one.
  red.OnOpenRoad.Register(ListenerKey(&late, 1), [&] { ++late; });
  RunSeconds(30.f);  // still in the same green, then red again: no second call
  EXPECT_EQ(woken, 1);
  EXPECT_EQ(late, 0);
  // From about 61 s to 91 s. With a cycle of 50 s, light 1 opens at 30 s and again at 80 s, which
  // falls in this stretch. The first listener was dropped after its one call.
  RunSeconds(30.f);  // the following opening wakes the late one, the first not again
  EXPECT_EQ(woken, 1);
  EXPECT_EQ(late, 1);
}

TEST_F(TrafficLightTest, SetTrafficLightSwitchesOnlyOnAChange) {
  auto& c = MakeControl(TrafficLightsControl::TrafficLightType::CrossWay, 4);
  TrafficLight& l = *c.trafficLights[0];
  // Opened before the listener is registered, so setting ON again is no change and calls nobody.
  // Only the OFF and ON pair below makes a real opening.
  l.OpenRoad();
  int calls = 0;
  l.OnOpenRoad.Register(ListenerKey(&calls, 1), [&] { ++calls; });
  c.setTrafficLight(&l, RoadCurrentState::ON);
  EXPECT_EQ(calls, 0);
  c.setTrafficLight(&l, RoadCurrentState::OFF);
  c.setTrafficLight(&l, RoadCurrentState::ON);
  EXPECT_EQ(calls, 1);
  c.setTrafficLight(nullptr, RoadCurrentState::ON);  // a missing light is ignored
}

TEST_F(TrafficLightTest, UnknownTypeLogsEveryFrameAndKeepsTheLights) {
  // 7 stands for a type the control has no phases for.
  auto& c = MakeControl(static_cast<TrafficLightsControl::TrafficLightType>(7), 4);
  Debug::Capture capture;
  RunFrames(3);
  EXPECT_EQ(capture.Count(LogLevel::Error), 3);
  EXPECT_TRUE(capture.Contains("TrafficLightType error TrafficLightsControl"));
  // Start has closed the lights, and without a known type no phase opens any of them.
  EXPECT_EQ(States(c), "RRRR");
}

}  // namespace
