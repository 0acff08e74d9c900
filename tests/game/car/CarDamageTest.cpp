// Dents, crash reactions and repair of the player car: the dent rule on a small mesh, the
// reaction table on hand-made collisions, and a real car driven into the test track's wall.
#include <gtest/gtest.h>

#include <cmath>

#include "car/CarCrashEvents.h"
#include "car/CarDamage.h"
#include "car/CarDentMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "frame/NameTables.h"
#include "frame/QuailtyManage.h"
#include "scenes/TestTrack.h"
#include "support/GameTest.h"

namespace {
using engine::vec3;

// A flat 5 x 5 m sheet in the x-z plane, a vertex every 0.25 m, facing up.
std::shared_ptr<engine::Mesh> Sheet() {
  auto mesh = engine::Mesh::Create("Sheet");
  std::vector<vec3> v, n;
  std::vector<std::uint32_t> t;
  const int side = 21;
  for (int z = 0; z < side; ++z) {
    for (int x = 0; x < side; ++x) {
      v.emplace_back(-2.5f + 0.25f * x, 0.f, -2.5f + 0.25f * z);
      n.emplace_back(0.f, 1.f, 0.f);
    }
  }
  for (int z = 0; z + 1 < side; ++z) {
    for (int x = 0; x + 1 < side; ++x) {
      const std::uint32_t a = z * side + x, b = a + 1, c = a + side, d = c + 1;
      t.insert(t.end(), {a, c, b, b, c, d});
    }
  }
  mesh->SetVertices(v);
  mesh->SetNormals(n);
  mesh->SetTriangles(t);
  return mesh;
}

size_t VertexAt(const engine::Mesh& m, const vec3& p) {
  for (size_t i = 0; i < m.vertices().size(); ++i) {
    if (engine::Vector3::Distance(m.vertices()[i], p) < 1e-4f) return i;
  }
  return m.vertices().size();
}

TEST(CarDentMesh, MovesByTheWeightedForceWithinTheRadiusUpToTheLimit) {
  auto source = Sheet();
  CarDentMesh dent(*source);
  const vec3 contact(0.f, 0.f, 0.f);
  const size_t half = VertexAt(*source, vec3(0.5f, 0.f, 0.f)), far = VertexAt(*source, vec3(1.25f, 0.f, 0.f));
  CarDentSettings quiet{1.f, 0.f, 0.2f};
  dent.Deform(std::span(&contact, 1), vec3(0.f, -0.2f, 0.f), quiet);
  const auto& v = dent.mesh()->vertices();
  EXPECT_NEAR(v[half].y, -0.1f, 1e-5f);  // half way to the radius: half the force
  EXPECT_FLOAT_EQ(v[far].y, 0.f);        // beyond the radius: untouched
  EXPECT_LT(dent.mesh()->normals()[half].y, 0.99f);  // the dent's slope tilts its normals
  // A much harder push is pulled back to the limit; with noise it still stays within it.
  CarDentSettings noisy{1.f, 0.1f, 0.2f};
  for (int i = 0; i < 3; ++i) dent.Deform(std::span(&contact, 1), vec3(0.f, -1.f, 0.f), noisy);
  EXPECT_LE(dent.MaxDent(), 0.2f + 1e-5f);
  EXPECT_GT(dent.MaxDent(), 0.19f);
  EXPECT_FLOAT_EQ(dent.mesh()->vertices()[far].y, 0.f);
  // Normals: untouched far away, unit everywhere.
  const auto& n = dent.mesh()->normals();
  const size_t corner = VertexAt(*source, vec3(-2.5f, 0.f, -2.5f));
  EXPECT_EQ(n[corner], vec3(0.f, 1.f, 0.f));
  for (const vec3& normal : n) ASSERT_NEAR(engine::Vector3::Magnitude(normal), 1.f, 1e-4f);
  // The source mesh (shared by every car of the model) is not touched.
  EXPECT_FLOAT_EQ(source->vertices()[half].y, 0.f);
}

TEST(CarDentMesh, SplitCopiesOfACornerMoveTogether) {
  // Two triangles that do not share their corner vertices (a crease), dented at the seam.
  auto mesh = engine::Mesh::Create("Crease");
  mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {0, 0, 1}});
  mesh->SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
  mesh->SetTriangles({0, 1, 2, 3, 4, 5});
  CarDentMesh dent(*mesh);
  const vec3 p(0.f, 0.f, 0.2f);
  dent.Deform(std::span(&p, 1), vec3(0.f, -0.1f, 0.f), CarDentSettings{});
  const auto& v = dent.mesh()->vertices();
  EXPECT_EQ(v[0], v[3]);
  EXPECT_EQ(v[1], v[5]);
}

TEST(CarDentMesh, FullRepairRestoresShapeAndNormalsExactly) {
  auto source = Sheet();
  CarDentMesh dent(*source);
  const vec3 contact(0.3f, 0.f, -0.4f);
  dent.Deform(std::span(&contact, 1), vec3(0.1f, -0.3f, 0.f), CarDentSettings{});
  ASSERT_GT(dent.DentedVertices(), 0);
  dent.Repair(0.5f);
  EXPECT_GT(dent.MaxDent(), 0.f);
  EXPECT_LT(dent.MaxDent(), 0.11f);
  dent.Repair(1.f);
  EXPECT_EQ(dent.MaxDent(), 0.f);
  EXPECT_EQ(dent.DentedVertices(), 0);
  EXPECT_EQ(dent.mesh()->vertices(), source->vertices());
  EXPECT_EQ(dent.mesh()->normals(), source->normals());
}

TEST(CarCrashSound, ClipByLayerAndLoudnessBySpeed) {
  EXPECT_EQ(CarCrash::ClipFor(LayerManage::Box()), CarCrashClip::Box);
  EXPECT_EQ(CarCrash::ClipFor(LayerManage::Tree()), CarCrashClip::Tree);
  EXPECT_EQ(CarCrash::ClipFor(LayerManage::Wall()), CarCrashClip::Metal);
  EXPECT_EQ(CarCrash::ClipFor(LayerManage::AICar()), CarCrashClip::Metal);
  struct Case {
    float speed, volume, pitch;
  };
  for (const Case k : {Case{2.f, 0.3f, 0.8f}, Case{5.f, 0.3f, 0.8f}, Case{42.5f, 0.65f, 1.f}, Case{80.f, 1.f, 1.2f},
                       Case{200.f, 1.f, 1.2f}}) {
    float volume = 0.f, pitch = 0.f;
    CarCrash::LoudnessFor(k.speed, volume, pitch);
    EXPECT_NEAR(volume, k.volume, 1e-5f) << k.speed;
    EXPECT_NEAR(pitch, k.pitch, 1e-5f) << k.speed;
  }
}

// A car root with a damage behaviour over one sheet mesh, and hand-made collisions.
class CarDamageReaction : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::GameObject& root = engine::GameObject::Create("Car");
    engine::GameObject& shell = engine::GameObject::Create("Exterior", &root.transform());
    filter = &shell.AddComponent<engine::MeshFilter>(Sheet());
    damage = &root.AddComponent<CarDamage>();
    damage->DeformMeshes.emplace_back(filter);
    crashes = CarCrashEvents::OnCarCrash.Subscribe(engine::ListenerKey::Function(&Count), [this](const CarCrash& c) {
      ++crashCount;
      last = c;
    });
    RunFrames(1);
  }
  static void Count(const CarCrash&) {}
  engine::Collision Hit(float speed, engine::Collider* other = nullptr) const {
    engine::Collision c;
    c.relativeVelocity = vec3(0.f, -speed, 0.f);
    c.collider = other;
    engine::ContactPoint p;
    p.point = vec3(0.f);
    p.normal = vec3(0.f, 1.f, 0.f);
    p.otherCollider = other;
    c.contacts.push_back(p);
    return c;
  }
  engine::MeshFilter* filter = nullptr;
  CarDamage* damage = nullptr;
  engine::Subscription crashes;
  int crashCount = 0;
  CarCrash last;
};

TEST_F(CarDamageReaction, BelowTheMinimumNothingHappensAboveItDentsAndReacts) {
  damage->OnCollisionEnter(Hit(2.f));
  EXPECT_EQ(damage->DentedVertices(), 0);
  EXPECT_EQ(crashCount, 0);
  damage->OnCollisionEnter(Hit(3.f));
  EXPECT_GT(damage->DentedVertices(), 0);
  EXPECT_EQ(crashCount, 1);
  EXPECT_EQ(last.clip, CarCrashClip::Metal);
  EXPECT_EQ(last.car.get(), &damage->gameObject());
  // The renderer draws the car's own dented copy.
  EXPECT_EQ(filter->sharedMesh(), damage->dentMeshes().front().mesh());
}

TEST_F(CarDamageReaction, LowQualityKeepsTheReactionButSkipsTheDent) {
  damage->MemoryQuality = 2;
  damage->OnCollisionEnter(Hit(10.f));
  EXPECT_EQ(damage->DentedVertices(), 0);
  EXPECT_EQ(crashCount, 1);
}

TEST_F(CarDamageReaction, AWheelInTheContactsDentsButMakesNoReaction) {
  engine::GameObject& wheelObject = engine::GameObject::Create("Wheel");
  auto& wheel = wheelObject.AddComponent<engine::WheelCollider>();
  engine::Collision c = Hit(10.f);
  engine::ContactPoint other = c.contacts.front();
  other.point = vec3(1.5f, 0.f, 1.5f);
  c.contacts.push_back(other);
  c.contacts.front().thisCollider = &wheel;
  damage->OnCollisionEnter(c);
  EXPECT_EQ(crashCount, 0);
  // The wheel's own contact point dents nothing; the other contact point does.
  const auto& v = damage->dentMeshes().front().mesh()->vertices();
  const auto& rest = damage->dentMeshes().front().restVertices();
  const size_t atWheel = VertexAt(*Sheet(), vec3(0.f)), atOther = VertexAt(*Sheet(), vec3(1.5f, 0.f, 1.5f));
  EXPECT_EQ(v[atWheel], rest[atWheel]);
  EXPECT_NE(v[atOther], rest[atOther]);
}

// A real car driven into the test track's crash wall at 50 km/h.
class CarDamageDrive : public vtest::GameTest {
 protected:
  void Spawn() {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(TestTrack::kSceneName));
    car = TestTrack::SpawnCar(1, kStart, 180.f);
    ASSERT_NE(car, nullptr);
    damage = car->GetComponent<CarDamage>();
    body = car->GetComponent<engine::Rigidbody>();
    ASSERT_NE(damage, nullptr);
    RunSeconds(0.5f);
  }
  // Sets the car rolling at 50 km/h towards the wall and runs until it has hit it.
  void HitTheWall() {
    body->SetPosition(kStart + vec3(0.f, 0.3f, 0.f));
    car->transform().SetPosition(kStart + vec3(0.f, 0.3f, 0.f));
    body->SetVelocity(vec3(0.f, 0.f, -50.f / 3.6f));
    RunSeconds(2.f);
  }
  static inline const vec3 kStart{0.f, 0.f, -40.f};
  engine::GameObject* car = nullptr;
  CarDamage* damage = nullptr;
  engine::Rigidbody* body = nullptr;
};

TEST_F(CarDamageDrive, AHitOnTheWallDentsTheNoseOnlyAndRepairRestoresTheShape) {
  Spawn();
  ASSERT_FALSE(damage->dentMeshes().empty());
  HitTheWall();
  const CarDentMesh& shell = damage->dentMeshes().front();
  ASSERT_GT(damage->MaxDent(), 0.05f);
  EXPECT_LE(damage->MaxDent(), damage->maxDeform + 1e-4f);
  // Every dented vertex lies in the front of the body (the car faces the wall).
  float front = -1e9f;
  for (const vec3& r : shell.restVertices()) front = std::max(front, r.z);
  const auto& v = shell.mesh()->vertices();
  int dented = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    if (engine::Vector3::Distance(v[i], shell.restVertices()[i]) < 0.001f) continue;
    ++dented;
    EXPECT_GT(shell.restVertices()[i].z, front - 1.6f) << "vertex " << i;
  }
  EXPECT_GT(dented, 10);
  // A second hit pushes nothing deeper than the limit: the shell cannot go through the car.
  HitTheWall();
  EXPECT_LE(damage->MaxDent(), damage->maxDeform + 1e-4f);
  damage->UseRepair();
  RunSeconds(10.f);
  EXPECT_LT(damage->MaxDent(), 0.01f);
  RunSeconds(12.f);
  EXPECT_EQ(damage->MaxDent(), 0.f);
  EXPECT_EQ(damage->DentedVertices(), 0);
}
}  // namespace
