// Cost of one car: our WheelCollider car (four wheels on a box body) against Bullet's own
// btRaycastVehicle with four wheels, both driving straight at a held 25 m/s on the same flat
// triangle-mesh road, each in its own Bullet world stepped at 0.02 s. Prints microseconds of
// simulation per simulated second and the ratio ours / Bullet's.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

// Drives one car down the same generated road in two separate physics worlds and times the
// stepping loops. The main function alternates the two simulations over several rounds, keeps the
// cheapest round of either side and prints both with their ratio. Both sides take their mesh from
// Road, give the car the same mass, box and wheel positions, and hold the speed with a clamped
// proportional controller on the rear pair. Setup and teardown stay outside the clock, while the
// run-up to cruise speed is inside it.
constexpr float kStep = 0.02f;
constexpr int kSeconds = 120;
constexpr int kRuns = 5;
constexpr float kCruise = 25.f;     // m/s
// The road runs from z -100 to 3900. A car starting at z 0 covers at most about 25 * 120 = 3000 m,
// so a longer or faster run needs a longer road.
constexpr float kRoadLength = 4000.f;
constexpr int kRoadCells = 400;     // quads along the road

// A flat road of quads along z, as vertex and index arrays.
void Road(std::vector<vec3>& vertices, std::vector<std::uint32_t>& indices) {
  const float half = 20.f, cell = kRoadLength / kRoadCells;
  for (int i = 0; i <= kRoadCells; ++i) {
    float z = -100.f + cell * i;
    vertices.push_back({-half, 0.f, z});
    vertices.push_back({half, 0.f, z});
  }
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(kRoadCells); ++i) {
    // Row i owns vertices 2i and 2i + 1, and the next row supplies c and d. Both triangles wind
    // the same way: (c - a) x (b - a) points up along +y.
    std::uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
    indices.insert(indices.end(), {a, c, b, b, c, d});
  }
  // A kerb stone under the far end gives the mesh some height, as real roads have (Bullet's
  // ray culling misses completely flat meshes).
  std::uint32_t k = static_cast<std::uint32_t>(vertices.size());
  // The triangle lies at y -1 in the corner at x -20, z -100, behind the car's start, so no wheel
  // meets it. It stretches the mesh's bounds to a height of 1.
  vertices.insert(vertices.end(), {{-half, -1.f, -100.f}, {-half, -1.f, -99.f}, {-half + 1.f, -1.f, -100.f}});
  indices.insert(indices.end(), {k, k + 1, k + 2});
}

struct Result {
  double micros = 0;  // per simulated second
  double drift = 0;   // metres sideways after the run
};

// App state is global, so it is shut down on entry and again on exit, which keeps one round from
// leaking into the next.
Result OursMicrosPerSecond() {
  App::Shutdown();
  auto system = std::make_shared<PhysicsSystem>();
  App::AddSystem(system);
  std::vector<vec3> vertices;
  std::vector<std::uint32_t> indices;
  Road(vertices, indices);
  GameObject::Create("Road").AddComponent<MeshCollider>().SetMesh(vertices, indices);
  GameObject& root = GameObject::Create("Car");
  root.transform().SetPosition(vec3(0.f, 0.5f, 0.f));
  Rigidbody& body = root.AddComponent<Rigidbody>();
  body.SetMass(1500.f);
  root.AddComponent<BoxCollider>().SetSize(vec3(1.8f, 0.6f, 4.2f));
  std::vector<WheelCollider*> wheels;
  // The front pair comes first, so indices 2 and 3 below are the driven rear wheels. The Bullet
  // car uses the same order.
  const vec3 spots[4] = {{-0.8f, 0.f, 1.35f}, {0.8f, 0.f, 1.35f}, {-0.8f, 0.f, -1.35f}, {0.8f, 0.f, -1.35f}};
  for (const vec3& spot : spots) {
    GameObject& w = GameObject::Create("Wheel", &root.transform());
    w.transform().SetLocalPosition(spot);
    auto& wheel = w.AddComponent<WheelCollider>();
    wheel.SetRadius(0.35f);
    wheel.SetMass(3.5f);
    wheel.SetSuspensionDistance(0.3f);
    wheel.SetSuspensionSpring(JointSpring{60000.f, 5000.f, 0.5f});
    wheel.SetForwardFriction(WheelFrictionCurve{2.f, 4000.f, 6.f, 3000.f, 0.0025f});
    wheel.SetSidewaysFriction(WheelFrictionCurve{1.5f, 4000.f, 5.f, 3000.f, 0.0025f});
    wheels.push_back(&wheel);
  }
  const int steps = static_cast<int>(kSeconds / kStep);
  auto start = Clock::now();
  for (int i = 0; i < steps; ++i) {
    // Torque sits at its limit until the car is within 800 / 300 = 2.67 m/s of cruise speed, then
    // falls in proportion. At a radius of 0.35 m the limit is about 2290 N per wheel, matching the
    // 2300 N limit of the Bullet car.
    float torque = std::clamp((kCruise - body.velocity().z) * 300.f, -800.f, 800.f);
    wheels[2]->SetMotorTorque(torque);
    wheels[3]->SetMotorTorque(torque);
    system->FixedStep(kStep);
  }
  double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  if (body.velocity().z < kCruise * 0.9f) std::fprintf(stderr, "ours: cruise not reached (%.1f m/s) x %.2f y %.2f z %.2f grounded %d\n", body.velocity().z, body.position().x, body.position().y, body.position().z, wheels[2]->isGrounded());
  // The body belongs to the scene, so its position is read before the shutdown. The car starts at
  // x 0, which makes the absolute x its sideways drift.
  Result result{micros / kSeconds, std::fabs(body.position().x)};
  App::Shutdown();
  return result;
}

Result BulletMicrosPerSecond() {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity(btVector3(0, -9.81f, 0));

  std::vector<vec3> vertices;
  std::vector<std::uint32_t> indices;
  Road(vertices, indices);
  // Bullet's mesh array reads the point and index buffers in place, so both vectors must outlive
  // the road shape. Copying into btScalar keeps the stride right for either precision of Bullet.
  std::vector<btScalar> points;
  for (const vec3& v : vertices) points.insert(points.end(), {v.x, v.y, v.z});
  std::vector<int> triangles(indices.begin(), indices.end());
  btTriangleIndexVertexArray mesh(static_cast<int>(triangles.size() / 3), triangles.data(), 3 * sizeof(int),
                                  static_cast<int>(vertices.size()), points.data(), 3 * sizeof(btScalar));
  btBvhTriangleMeshShape roadShape(&mesh, true);
  // Bullet's vehicle ray caster only sees rigid bodies, so the road is a static one.
  btRigidBody road(btRigidBody::btRigidBodyConstructionInfo(0.f, nullptr, &roadShape));
  world.addRigidBody(&road);

  // A btBoxShape takes half extents, so this is the same 1.8 x 0.6 x 4.2 box.
  btBoxShape box(btVector3(0.9f, 0.3f, 2.1f));
  btCompoundShape chassisShape;
  chassisShape.addChildShape(btTransform::getIdentity(), &box);
  btVector3 inertia;
  chassisShape.calculateLocalInertia(1500.f, inertia);
  btRigidBody chassis(btRigidBody::btRigidBodyConstructionInfo(1500.f, nullptr, &chassisShape, inertia));
  chassis.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0)));
  chassis.setActivationState(DISABLE_DEACTIVATION);
  world.addRigidBody(&chassis);

  btRaycastVehicle::btVehicleTuning tuning;
  // 1500 kg over four wheels is 375 kg each, which gives a stiffness of 160. Critical damping is
  // then 2 * sqrt(160) = 25.3, of which compression gets 0.3 (7.6) and rebound 0.5 (12.6).
  tuning.m_suspensionStiffness = 60000.f / 375.f;  // per unit sprung mass
  tuning.m_suspensionCompression = 0.3f * 2.f * std::sqrt(tuning.m_suspensionStiffness);
  tuning.m_suspensionDamping = 0.5f * 2.f * std::sqrt(tuning.m_suspensionStiffness);
  tuning.m_maxSuspensionTravelCm = 30.f;
  tuning.m_frictionSlip = 1.2f;
  btDefaultVehicleRaycaster raycaster(&world);
  btRaycastVehicle vehicle(tuning, &chassis, &raycaster);
  vehicle.setCoordinateSystem(0, 1, 2);
  world.addAction(&vehicle);
  const btVector3 spots[4] = {{-0.8f, 0.f, 1.35f}, {0.8f, 0.f, 1.35f}, {-0.8f, 0.f, -1.35f}, {0.8f, 0.f, -1.35f}};
  for (int i = 0; i < 4; ++i) {
    vehicle.addWheel(spots[i], btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f, 0.35f, tuning, i < 2);
  }
  const int steps = static_cast<int>(kSeconds / kStep);
  auto start = Clock::now();
  for (int i = 0; i < steps; ++i) {
    float speed = chassis.getLinearVelocity().z();
    float force = std::clamp((kCruise - speed) * 900.f, -2300.f, 2300.f);
    vehicle.applyEngineForce(force, 2);
    vehicle.applyEngineForce(force, 3);
    // With zero substeps Bullet advances by exactly the given time in one step, without its own
    // accumulator or interpolation.
    world.stepSimulation(kStep, 0, kStep);
  }
  double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  if (chassis.getLinearVelocity().z() < kCruise * 0.9f) {
    std::fprintf(stderr, "bullet: cruise not reached (%.1f m/s) y %.2f z %.2f contact %d\n", chassis.getLinearVelocity().z(), chassis.getWorldTransform().getOrigin().y(), chassis.getWorldTransform().getOrigin().z(), vehicle.getWheelInfo(2).m_raycastInfo.m_isInContact);
  }
  // The vehicle and bodies were declared after the world and so are destroyed before it. Taking
  // them out first keeps the world's destructor from visiting dead objects.
  world.removeAction(&vehicle);
  world.removeRigidBody(&chassis);
  world.removeRigidBody(&road);
  return Result{micros / kSeconds, std::fabs(chassis.getWorldTransform().getOrigin().x())};
}

}  // namespace

int main() {
  Result ours, bullet;
  ours.micros = bullet.micros = 1e30;
  for (int run = 0; run < kRuns; ++run) {
    Result a = OursMicrosPerSecond(), b = BulletMicrosPerSecond();
    // The whole Result is replaced, so the printed drift belongs to the fastest round. The minimum
    // is the round least disturbed by other work on the machine.
    if (a.micros < ours.micros) ours = a;
    if (b.micros < bullet.micros) bullet = b;
  }
  double bestOurs = ours.micros, bestBullet = bullet.micros;
  std::printf("One car, four wheels, driving straight at %.0f m/s on a flat mesh road; step %.2f s; best of %d runs "
              "of %d simulated s\n\n", kCruise, kStep, kRuns, kSeconds);
  std::printf("| simulation                          | us per simulated s | us per step | sideways drift m |\n");
  std::printf("|-------------------------------------|-------------------:|------------:|-----------------:|\n");
  std::printf("| ours: WheelCollider x4 on a body    | %18.1f | %11.2f | %16.3f |\n", bestOurs, bestOurs * kStep,
              ours.drift);
  std::printf("| Bullet: btRaycastVehicle, 4 wheels  | %18.1f | %11.2f | %16.3f |\n", bestBullet, bestBullet * kStep,
              bullet.drift);
  std::printf("| ratio ours / Bullet                 | %18.2f |             |                  |\n",
              bestOurs / bestBullet);
  return 0;
}
