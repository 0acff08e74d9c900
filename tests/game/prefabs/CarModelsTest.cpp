// The car models made by code: recognisable proportions, wheels on the physics wheels that
// spin and steer, tail lamps that light with the brakes, and display-only show cars.
#include <gtest/gtest.h>

#include "car/CarControl.h"
#include "car/CarLights.h"
#include "car/CarLightsVisual.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "frame/NameTables.h"
#include "prefabs/cars/CarModelTuning.h"
#include "prefabs/models/CarBodyShape.h"
#include "prefabs/models/CarBodyStyle.h"
#include "prefabs/models/CarModelBuilder.h"
#include "prefabs/models/CarPaintMaterials.h"
#include "scenes/TestTrack.h"
#include "support/GameTest.h"

namespace {
using engine::GameObject;
using engine::vec3;

// Builds the mesh straight from the model's tuning and style, so shapes can be compared without a
// scene or a spawned car.
engine::Bounds ExteriorBounds(int model) {
  return CarModelBuilder::ExteriorMesh(CarModelTuning::ForModel(model), CarBodyStyle::ForModel(model))->bounds();
}

class CarModelsTest : public vtest::GameTest {};

// The first checks pin down the proportions that tell certain cars apart. The loops then compare
// each pair of the nine models once, 36 pairs in all, and want their sizes to differ by more than
// 0.05 as a vector, so a difference spread over several axes counts too.
TEST_F(CarModelsTest, EachCarHasItsOwnShape) {
  const engine::Bounds lykan = ExteriorBounds(1), rolls = ExteriorBounds(2), hummer = ExteriorBounds(3),
                       lambo = ExteriorBounds(6);
  EXPECT_GT(hummer.size().y, lambo.size().y + 0.5f);  // the Hummer is tall and boxy, the Lamborghini low
  EXPECT_GT(rolls.size().z, lykan.size().z + 1.f);    // the Rolls-Royce is long
  EXPECT_LT(lambo.max().y, 1.3f);
  EXPECT_GT(hummer.max().y, 1.8f);
  std::vector<engine::Bounds> all;
  for (int a = 1; a <= 9; ++a) all.push_back(ExteriorBounds(a));
  for (int a = 1; a <= 9; ++a) {
    for (int b = a + 1; b <= 9; ++b) {
      // Models are numbered from 1 and the vector from 0.
      const auto& ea = all[a - 1];
      const auto& eb = all[b - 1];
      EXPECT_GT(glm::length(ea.size() - eb.size()), 0.05f) << a << " and " << b << " look alike";
    }
  }
}

TEST_F(CarModelsTest, TheBodyIsPaintedWithTheCarsSharedPaintMaterial) {
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(TestTrack::kSceneName));
  GameObject* car = TestTrack::SpawnCar(6, TestTrack::kSpawn, 0.f);
  ASSERT_NE(car, nullptr);
  auto* exterior = car->transform().Find("Model/Exterior");
  ASSERT_NE(exterior, nullptr);
  auto* renderer = exterior->gameObject().GetComponent<engine::MeshRenderer>();
  // The number of materials must match the submeshes before one of them is picked by index.
  ASSERT_EQ(renderer->materials.size(), static_cast<size_t>(CarModelBuilder::kSubmeshCount));
  // Compares the material objects and not their colours. The car has to use the very material that
  // ForCar returns, since a copy would not follow a later change to the shared paint.
  EXPECT_EQ(renderer->materials[CarModelBuilder::kPaint], CarPaintMaterials::ForCar(6));
  EXPECT_EQ(renderer->materials[CarModelBuilder::kPaint]->shader(), "CarPaint");
  EXPECT_EQ(exterior->gameObject().layer(), LayerManage::PlayerCar());
}

TEST_F(CarModelsTest, WheelsSitOnThePhysicsWheelsAndSpinAndSteerWithThem) {
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(TestTrack::kSceneName));
  GameObject* car = TestTrack::SpawnCar(7, TestTrack::kSpawn, 0.f);
  ASSERT_NE(car, nullptr);
  // Key presses need an input system. It is added only if there is none yet, so there are never
  // two.
  if (!engine::App::GetSystem<engine::InputSystem>()) engine::App::AddSystem(std::make_shared<engine::InputSystem>());
  // Gives the car time to settle on its wheels before positions and the resting rotation are read.
  RunSeconds(0.5f);
  GameObject& wheelFL = car->transform().Find("Model/Exterior/WheelFL")->gameObject();
  const vec3 physics = car->transform().Find("Wheels/WheelFL")->position();
  // Only the sideways and lengthwise positions are compared. Height is left out.
  EXPECT_LT(std::fabs(wheelFL.transform().position().x - physics.x), 0.05f);
  EXPECT_LT(std::fabs(wheelFL.transform().position().z - physics.z), 0.05f);
  // Spin is measured on a rear wheel and steering on a front one, so that the two movements are
  // checked apart.
  const engine::quat rest = car->transform().Find("Model/Exterior/WheelBL")->localRotation();
  engine::Input::SetKey(engine::KeyCode::W, true);
  engine::Input::SetKey(engine::KeyCode::D, true);
  RunSeconds(1.f);
  const engine::quat spun = car->transform().Find("Model/Exterior/WheelBL")->localRotation();
  EXPECT_GT(engine::Quaternion::Angle(rest, spun), 5.f);
  // The front wheel turns right of the car's heading.
  const vec3 axle = car->transform().InverseTransformDirection(wheelFL.transform().right());
  // The wheel's right direction is its axle, which rolling does not move. On a straight wheel it
  // lies along the car's x axis with z near 0, so a z above 0.1 can only come from steering, about
  // 6 degrees of it or more.
  EXPECT_GT(std::fabs(axle.z), 0.1f);
  // Keys set by hand stay down until they are released.
  engine::Input::SetKey(engine::KeyCode::W, false);
  engine::Input::SetKey(engine::KeyCode::D, false);
}

TEST_F(CarModelsTest, TheSteeringWheelTurnsClockwiseWhenTheCarSteersRight) {
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(TestTrack::kSceneName));
  GameObject* car = TestTrack::SpawnCar(3, TestTrack::kSpawn, 0.f);
  ASSERT_NE(car, nullptr);
  if (!engine::App::GetSystem<engine::InputSystem>()) engine::App::AddSystem(std::make_shared<engine::InputSystem>());
  car->transform().Find("Model/Interior")->gameObject().SetActive(true);  // the driver's view
  engine::Transform* rim = car->transform().Find("Model/Interior/SteeringWheel");
  ASSERT_NE(rim, nullptr);
  // The direction from the hub to the top of the rim in the car's own axes, where x is right, y is
  // up and z is forward. Using the car's axes keeps the car's own turning out of the result. A
  // clockwise turn seen from the driver's seat moves the top towards positive x.
  auto rimTop = [&] { return car->transform().InverseTransformDirection(rim->up()); };
  RunSeconds(0.3f);
  EXPECT_NEAR(rimTop().x, 0.f, 0.02f);
  EXPECT_GT(rimTop().y, 0.85f);
  EXPECT_LT(rimTop().z, -0.2f);  // the column tilts the rim's top towards the driver
  engine::Input::SetKey(engine::KeyCode::D, true);
  RunSeconds(1.f);
  EXPECT_GT(rimTop().x, 0.3f);
  engine::Input::SetKey(engine::KeyCode::D, false);
  engine::Input::SetKey(engine::KeyCode::A, true);
  // Longer than the turn to the right, because the wheel starts from the right and has to come
  // back through the centre first.
  RunSeconds(2.f);
  EXPECT_LT(rimTop().x, -0.3f);
  engine::Input::SetKey(engine::KeyCode::A, false);
}

TEST_F(CarModelsTest, TailLampsLightWhileBraking) {
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(TestTrack::kSceneName));
  GameObject* car = TestTrack::SpawnCar(2, TestTrack::kSpawn, 0.f);
  ASSERT_NE(car, nullptr);
  if (!engine::App::GetSystem<engine::InputSystem>()) engine::App::AddSystem(std::make_shared<engine::InputSystem>());
  RunSeconds(0.5f);
  auto* visual = car->GetComponentInChildren<CarLightsVisual>();
  ASSERT_NE(visual, nullptr);
  ASSERT_NE(visual->carLights.get(), nullptr);
  engine::Input::SetKey(engine::KeyCode::W, true);
  // The car is driven first and then left to roll, so the lamps are shown to be dark without the
  // brake even while it moves. The colour taken here is the base for the comparison below.
  RunSeconds(1.5f);
  engine::Input::SetKey(engine::KeyCode::W, false);
  RunFrames(2);
  EXPECT_EQ(visual->mat_CarTailLights->GetInt("_LightSwitch"), 0);
  const engine::vec4 dark = visual->mat_CarTailLights->color();
  engine::Input::SetKey(engine::KeyCode::Space, true);  // the handbrake
  RunSeconds(0.3f);
  // The switch and the colour are checked separately: the material must be flagged as lit and its
  // red must also rise by more than 0.3.
  EXPECT_EQ(visual->mat_CarTailLights->GetInt("_LightSwitch"), 1);
  EXPECT_GT(visual->mat_CarTailLights->color().x, dark.x + 0.3f);
  engine::Input::SetKey(engine::KeyCode::Space, false);
  RunSeconds(0.3f);
  EXPECT_EQ(visual->mat_CarTailLights->GetInt("_LightSwitch"), 0);
}

// From the driver's seat of every car the roof's front edge shows at the top of the view
// and the windscreen's foot below the line of sight (the inside camera sees 30 degrees up
// and down): the eye sits in the cabin, under the roof, behind the windscreen.
TEST_F(CarModelsTest, TheDriversEyeSeesTheRoofEdgeAndTheWindscreenFootInEveryCar) {
  // Half of the inside camera's vertical view, in degrees. The limits below stay a little inside
  // it, 28 degrees up and 25 down, so the edges are clearly in the picture.
  const float halfView = 30.f;
  for (int id = 1; id <= 8; ++id) {
    const CarModelTuning& t = CarModelTuning::ForModel(id);
    const CarBodyStyle& s = CarBodyStyle::ForModel(id);
    const vec3 eye = CarModelBuilder::DriverEye(t, s);
    // The height of the body where the windscreen begins. It is used both as the lower limit for
    // the eye and as the windscreen's foot in the angle below.
    const float beltline = CarBodyShape(t, s).ShoulderAt(s.windscreenFoot), top = s.roofHeight;
    const float screenFoot = s.windscreenFoot, roofEdge = s.roofFront;
    EXPECT_LT(eye.x, -0.2f) << id << ": the driver sits on the left";
    // Left is negative x, so this keeps the eye at least 0.2 inside the cabin's left side. A cabin
    // 1.6 wide would put the limit at -0.8 + 0.2 = -0.6.
    EXPECT_GT(eye.x, -t.cabinSize.x * 0.5f + 0.2f) << id;
    EXPECT_GT(eye.y, beltline + 0.15f) << id;
    EXPECT_LT(eye.y, top - 0.1f) << id;
    EXPECT_GT(eye.z, s.rearFoot) << id;
    EXPECT_LT(eye.z, roofEdge - 0.1f) << id << ": the roof's edge must be ahead of the eye";
    // The angle from the eye up to the roof's front edge, from the height above the eye and the
    // distance ahead. An edge 0.3 higher and 0.8 ahead would be seen at about 21 degrees, within
    // the allowed 10 to 28.
    const float up = std::atan2(top - eye.y, roofEdge - eye.z) * engine::Mathf::Rad2Deg;
    EXPECT_GT(up, 10.f) << id;
    EXPECT_LT(up, halfView - 2.f) << id << ": the roof's edge is above the view";
    const float down = std::atan2(eye.y - beltline, screenFoot - eye.z) * engine::Mathf::Rad2Deg;
    EXPECT_LT(down, halfView - 5.f) << id << ": the windscreen's foot is below the view";
    const engine::Bounds cockpit = CarModelBuilder::InteriorMesh(t, s)->bounds();
    EXPECT_TRUE(cockpit.Contains(eye)) << id;
  }
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(TestTrack::kSceneName));
  GameObject* car = TestTrack::SpawnCar(6, TestTrack::kSpawn, 0.f);
  ASSERT_NE(car, nullptr);
  // Ties the computed eye to the spawned car: its inside camera point must sit where DriverEye
  // says, or the angles checked above would say nothing about the real view.
  const vec3 marker = car->transform().Find("CameraPoints/Inside")->localPosition();
  EXPECT_LT(glm::length(marker - CarModelBuilder::DriverEye(CarModelTuning::ForModel(6), CarBodyStyle::ForModel(6))), 1e-4f);
}

// A show car is only looked at, so it must have neither a rigid body nor a car controller anywhere
// below its root. The path list starts at 0 and car ids at 1, hence the id - 1.
TEST_F(CarModelsTest, ShowCarsAreRegisteredForEveryCarAndCarryNoPhysics) {
  for (int id = 1; id <= 8; ++id) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(ResourcesManage::path_PerfabShowCars[id - 1]);
    ASSERT_NE(prefab, nullptr) << id;
    GameObject* show = engine::Instantiate(*prefab);
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->GetComponentInChildren<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(show->GetComponentInChildren<CarControl>(), nullptr);
    EXPECT_EQ(show->GetComponentsInChildren<engine::MeshRenderer>().size(), 6u) << id;  // body, 4 wheels, contact shadow
    EXPECT_NE(show->transform().Find("Model/Exterior"), nullptr);
  }
}
}  // namespace
