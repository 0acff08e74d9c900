/*
 * Checks that a menu start destroys objects that were kept alive across scene loads. The component
 * finds them through registered finder functions, so the fixture registers finders that look for
 * two empty behaviours and removes them after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "frame/DeleteDontDestroyOnLoad.h"
#include "game/frame/FrameFixture.h"

using engine::GameObject;

namespace {
class FakeCar : public engine::Behaviour {};
class FakeDayNight : public engine::Behaviour {};

class DeleteDontDestroyOnLoadTest : public vtest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // A finder returns null when its object is absent, which lets the clean-up pass over it.
    DeleteDontDestroyOnLoad::RegisterFinder(DeleteDontDestroyOnLoad::Survivor::PlayerCar, [] {
      auto* car = engine::FindObjectOfType<FakeCar>();
      return car ? &car->gameObject() : nullptr;
    });
    DeleteDontDestroyOnLoad::RegisterFinder(DeleteDontDestroyOnLoad::Survivor::DayNightControl, [] {
      auto* c = engine::FindObjectOfType<FakeDayNight>();
      return c ? &c->gameObject() : nullptr;
    });
  }
  void TearDown() override {
    for (auto s : {DeleteDontDestroyOnLoad::Survivor::PlayerCar, DeleteDontDestroyOnLoad::Survivor::DayNightControl}) {
      // Registrations are static and outlast the test, so null takes them out again.
      DeleteDontDestroyOnLoad::RegisterFinder(s, nullptr);
    }
    FrameTest::TearDown();
  }
};
}  // namespace

TEST_F(DeleteDontDestroyOnLoadTest, MenuStartDestroysTheSurvivorsThatArePresent) {
  GameObject& car = GameObject::Create("PlayerCar");
  car.AddComponent<FakeCar>();
  engine::DontDestroyOnLoad(car);
  GameObject& other = GameObject::Create("Other");
  // A Ref turns false once its object is destroyed, so it can be tested afterwards where a plain
  // reference could not.
  engine::Ref<GameObject> carRef(car), otherRef(other);
  GameObject::Create("Menu").AddComponent<DeleteDontDestroyOnLoad>();
  RunFrames(2);
  EXPECT_FALSE(carRef);
  EXPECT_TRUE(otherRef);
}

TEST_F(DeleteDontDestroyOnLoadTest, NothingToDeleteIsFine) {
  EXPECT_EQ(DeleteDontDestroyOnLoad::DestroySurvivors(), 0);
  GameObject::Create("DayNight").AddComponent<FakeDayNight>();
  EXPECT_EQ(DeleteDontDestroyOnLoad::DestroySurvivors(), 1);
}
