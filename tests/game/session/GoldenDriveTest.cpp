// The golden drive: a fixed drive in the City with traffic, from a fixed seed, whose poses
// of every car in every frame fold into one hash that must equal the stored value. Any
// change in how the car drives, how traffic moves or how physics steps changes it, so a
// change in behaviour between commits or compilers cannot pass unseen.
//
// Updating the value on purpose: when a change is meant to alter driving, traffic or
// physics (never for a refactoring, which must keep it), run
//   build/tests/test_game_session --gtest_filter='GoldenDrive.*'
// read the hash it got from the failure, put it in kGoldenHash below and say in the commit
// why the drive changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "car/CarControl.h"
#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "frame/GameDataSetting.h"
#include "scenes/PoseHash.h"
#include "session/DriveSession.h"
#include "session/DriveStart.h"
#include "support/GameTest.h"
#include "traffic/AICarManager.h"

using engine::Input;
using engine::KeyCode;

namespace {
constexpr std::uint64_t kGoldenHash = 0xa4aabbb384bafb09ull;

// One stretch of the drive: the keys held for a number of frames (1/60 s each).
struct Stretch {
  int frames;
  std::initializer_list<KeyCode> keys;
};
// Settle, accelerate, curve right, straight, curve left, brake into reverse, handbrake, roll.
const Stretch kDrive[] = {
    {60, {}},
    {240, {KeyCode::W}},
    {120, {KeyCode::W, KeyCode::D}},
    {120, {KeyCode::W}},
    {90, {KeyCode::W, KeyCode::A}},
    {90, {KeyCode::S}},
    {60, {KeyCode::Space}},
    {120, {}},
};

class GoldenDrive : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameDataSetting::RunOnce();
    engine::App::AddSystem(std::make_shared<engine::InputSystem>());
    engine::App::AddSystem(engine::RenderSystem::CreateNull());
  }
  void TearDown() override {
    HoldOnly({});
    GameTest::TearDown();
  }
  // Back to the state of a fresh process as every test starts: nothing of an earlier drive
  // (a handle slot, a cache, a random draw) may reach the next one.
  void StartOver() {
    TearDown();
    SetUp();
  }
  // Drives the fixed drive; the hash of every car's pose in every frame.
  std::uint64_t Drive() {
    DriveStart::Choice choice;
    choice.scene = "City";
    choice.carID = 1;
    choice.garageID = 1;
    std::string error;
    EXPECT_TRUE(DriveStart::Load(choice, error)) << error;
    RunFrames(1);
    CarControl* car = DriveSession::Instance() ? DriveSession::Instance()->currentCarControl.get() : nullptr;
    EXPECT_NE(car, nullptr);
    if (!car) return 0;
    const engine::vec3 start = car->transform().position();
    std::uint64_t hash = PoseHash::kStart;
    for (const Stretch& stretch : kDrive) {
      HoldOnly(stretch.keys);
      for (int i = 0; i < stretch.frames; ++i) {
        RunFrames(1);
        hash = PoseHash::Combine(hash, PoseHash::Cars());
      }
    }
    // The drive must be worth hashing: the car went somewhere and traffic drove beside it.
    EXPECT_GT(engine::Vector3::Distance(car->transform().position(), start), 30.f);
    EXPECT_TRUE(AICarManager::Instance() && !AICarManager::Instance()->using_CarAIs.empty());
    return hash;
  }
  static std::string Hex(std::uint64_t hash) {
    char text[32];
    std::snprintf(text, sizeof(text), "0x%016" PRIx64, hash);
    return text;
  }
  static void HoldOnly(std::initializer_list<KeyCode> keys) {
    for (KeyCode key : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::Space}) {
      bool down = false;
      for (KeyCode k : keys) down = down || k == key;
      Input::SetKey(key, down);
    }
  }
};
}  // namespace

TEST_F(GoldenDrive, AFixedDriveWithTrafficHashesToItsStoredValue) {
  const std::uint64_t hash = Drive();
  EXPECT_EQ(hash, kGoldenHash) << "the golden drive now hashes to " << Hex(hash)
                               << "; see the top of this file before changing kGoldenHash";
}

// A second drive in the same process, after a first one and the reset every test runs,
// repeats the first one exactly (a window run of a script relies on the same).
TEST_F(GoldenDrive, ASecondDriveInTheSameProcessRepeatsTheFirst) {
  const std::uint64_t first = Drive();
  StartOver();
  const std::uint64_t second = Drive();
  EXPECT_EQ(first, kGoldenHash) << "first drive: " << Hex(first);
  EXPECT_EQ(second, first) << "second drive: " << Hex(second) << ", first: " << Hex(first);
}
