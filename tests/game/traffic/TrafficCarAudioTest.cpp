// A traffic car's engine as the player hears it.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/GameControl.h"
#include "frame/GameData.h"
#include "support/GameAudioTest.h"
#include "traffic/TrafficCarAudio.h"

namespace {

// The audio base class measures loudness over a stretch of rendered time, so these tests run
// frames first and then judge the sound by its RMS level as well as by the sources' playing flags.
class TrafficCarAudioTest : public vtest::GameAudioTest {
 protected:
  TrafficCarAudio& Car(const engine::vec3& at) {
    engine::GameObject& car = engine::GameObject::Create("CarAI");
    car.transform().SetPosition(at);
    return car.AddComponent<TrafficCarAudio>();
  }
  // Moves the car along z at a speed for some seconds.
  void Drive(TrafficCarAudio& car, float metresPerSecond, float seconds) {
    for (int f = 0; f < static_cast<int>(seconds / kFrame); ++f) {
      // The position is the only thing that changes, one frame's distance before each frame. The
      // near car starts at z = 10, so 8 m/s for 1 s takes it to about z = 18.
      car.transform().SetPosition(car.transform().position() + engine::vec3(0.f, 0.f, metresPerSecond * kFrame));
      RunFrames(1);
    }
  }
  // Rms takes a start and a length, so the window ends at the newest sound. After a 1 s drive, 0.5
  // covers only the second half and leaves the start-up out.
  float RmsOfLast(double seconds) const { return Rms(Seconds() - seconds, seconds); }
};

TEST_F(TrafficCarAudioTest, ANearCarIsHeardAndAFarOneCostsNothing) {
  engine::GameObject::Create("Ears").AddComponent<engine::AudioListener>();
  TrafficCarAudio& near = Car({0.f, 0.f, 10.f});
  TrafficCarAudio& far = Car({0.f, 0.f, 60.f});
  Drive(near, 8.f, 1.f);
  EXPECT_TRUE(near.engineSoundOn->isPlaying());
  EXPECT_FALSE(far.engineSoundOn->isPlaying());
  EXPECT_FALSE(far.engineSoundIdle->isPlaying());
  EXPECT_GT(RmsOfLast(0.5), 0.003f);
  GameControl::OnPauseGame.Raise();
  // Only the last 0.2 s of these 0.3 s are measured, which leaves the sound a moment to stop.
  RunSeconds(0.3f);
  EXPECT_LT(RmsOfLast(0.2), 1e-5f) << "paused with the game";
  GameControl::OnResumeGame.Raise();
  // The game is resumed first, so the silence measured below has to come from the switch and not
  // from the pause.
  GameData::SetSoundState(0);
  Drive(near, 8.f, 0.5f);
  EXPECT_LT(RmsOfLast(0.3), 1e-5f) << "silent with the sound switch off";
}

TEST_F(TrafficCarAudioTest, ThePitchClimbsThroughEachGearAndFallsAtTheShift) {
  TrafficCarAudio& car = Car({0.f, 0.f, 0.f});
  EXPECT_FLOAT_EQ(car.PitchAt(0.f), car.minPitch);
  EXPECT_LT(car.PitchAt(10.f), car.PitchAt(30.f));
  // 34 and 36 lie on either side of the shift, so here the higher speed must give the lower pitch.
  EXPECT_GT(car.PitchAt(34.f), car.PitchAt(36.f)) << "the shift at 35 km/h";
  EXPECT_LT(car.PitchAt(40.f), car.PitchAt(65.f));
  EXPECT_LT(car.PitchAt(120.f), car.maxPitch * 1.3f);
}

}  // namespace
