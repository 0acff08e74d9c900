#pragma once
// A headless world with a PhysicsSystem and builders for the objects the physics tests use:
// ground slabs, boxes, balls and a four-wheel car.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "support/EngineTest.h"

namespace ptest {

using namespace engine;

class PhysicsTest : public vtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Physics::ResetSettings();
    system_ = std::make_shared<PhysicsSystem>();
    App::AddSystem(system_);
  }
  void TearDown() override {
    EngineTest::TearDown();
    Physics::ResetSettings();
  }

  // Exactly one fixed step (a frame as long as the step).
  void StepOnce() { App::RunFrame(0.02f); }

  // A static slab whose top face is at y = top (rotated about x by pitchDegrees around its top centre).
  GameObject& MakeGround(float top = 0.f, float pitchDegrees = 0.f, vec3 size = vec3(200.f, 1.f, 3000.f)) {
    GameObject& go = GameObject::Create("Ground");
    go.transform().SetRotation(Quaternion::Euler(pitchDegrees, 0.f, 0.f));
    go.transform().SetPosition(vec3(0.f, top, 0.f) - go.transform().rotation() * vec3(0.f, size.y * 0.5f, 0.f));
    go.AddComponent<BoxCollider>().SetSize(size);
    return go;
  }

  Rigidbody& MakeBox(const std::string& name, vec3 position, vec3 size = vec3(1.f), float mass = 1.f) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    auto& body = go.AddComponent<Rigidbody>();
    body.SetMass(mass);
    go.AddComponent<BoxCollider>().SetSize(size);
    return body;
  }

  Rigidbody& MakeBall(const std::string& name, vec3 position, float radius = 0.5f, float mass = 1.f) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    auto& body = go.AddComponent<Rigidbody>();
    body.SetMass(mass);
    go.AddComponent<SphereCollider>().SetRadius(radius);
    return body;
  }

  // Road-tyre curves: peak mu 1.0, sliding 0.75 (with K = 10).
  static WheelFrictionCurve RoadForward() { return WheelFrictionCurve{2.f, 4000.f, 6.f, 3000.f, 0.0025f}; }
  static WheelFrictionCurve RoadSideways() { return WheelFrictionCurve{1.5f, 4000.f, 5.f, 3000.f, 0.0025f}; }

  struct Car {
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;  // FL, FR, BL, BR
    void Motor(float nm, bool front = false, bool back = true) {
      for (size_t i = 0; i < wheels.size(); ++i) wheels[i]->SetMotorTorque((i < 2 ? front : back) ? nm : 0.f);
    }
    void Brake(float nm) {
      for (auto* w : wheels) w->SetBrakeTorque(nm);
    }
  };

  // A 1500 kg box car whose wheels rest on ground at y = groundY (rotation applied about the car).
  Car MakeCar(float groundY = 0.f, quat rotation = Quaternion::identity, vec3 offset = vec3(0.f)) {
    GameObject& root = GameObject::Create("Car");
    // Wheel origins sit at the body's centre; at rest the wheel centre is 0.15 below and the
    // ground 0.5 below.
    root.transform().SetPositionAndRotation(offset + vec3(0.f, groundY, 0.f) + rotation * vec3(0.f, 0.5f, 0.f), rotation);
    Car car;
    car.body = &root.AddComponent<Rigidbody>();
    car.body->SetMass(1500.f);
    root.AddComponent<BoxCollider>().SetSize(vec3(1.8f, 0.6f, 4.2f));
    const vec3 spots[4] = {{-0.8f, 0.f, 1.35f}, {0.8f, 0.f, 1.35f}, {-0.8f, 0.f, -1.35f}, {0.8f, 0.f, -1.35f}};
    const char* names[4] = {"FL", "FR", "BL", "BR"};
    for (int i = 0; i < 4; ++i) {
      GameObject& w = GameObject::Create(names[i], &root.transform());
      w.transform().SetLocalPosition(spots[i]);
      auto& wheel = w.AddComponent<WheelCollider>();
      wheel.SetRadius(0.35f);
      wheel.SetMass(3.5f);  // as the game tunes its wheels
      wheel.SetSuspensionDistance(0.3f);
      wheel.SetSuspensionSpring(JointSpring{60000.f, 5000.f, 0.5f});
      wheel.SetForwardFriction(RoadForward());
      wheel.SetSidewaysFriction(RoadSideways());
      car.wheels.push_back(&wheel);
    }
    return car;
  }

  std::shared_ptr<PhysicsSystem> system_;
};

inline bool Finite(const vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace ptest
