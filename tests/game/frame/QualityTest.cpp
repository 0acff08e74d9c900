/*
 * Sets up made-up memory sizes, lets the game derive a quality level from them and checks the
 * level and the anti-aliasing that follows. The sizes go in through DeviceInfo, QuailtyManage
 * turns them into a level and keeps it, and adding a QuailtySet component applies the sample
 * count. Level and applied flag are static state, so a case that needs a new measurement must
 * clear them first.
 */
#include <gtest/gtest.h>

#include "engine/app/DeviceInfo.h"
#include "engine/core/GameObject.h"
#include "frame/QuailtyManage.h"
#include "frame/QuailtySet.h"
#include "game/frame/FrameFixture.h"

namespace {
class QualityTest : public vtest::FrameTest {};
}  // namespace

TEST_F(QualityTest, GraphicsMemoryThresholdsAndTheirAntiAliasing) {
  struct Case {
    int mb;
    Quality level;
    int samples;
  };
  // The sizes come in pairs around each limit: 239 MB is still Worst and 240 MB is Low, 359 is Low
  // and 360 Medium, 599 is Medium and 600 High.
  const Case cases[] = {
      {1, Quality::Worst, 0},   {239, Quality::Worst, 0},  {240, Quality::Low, 0},
      {359, Quality::Low, 0},   {360, Quality::Medium, 2}, {599, Quality::Medium, 2},
      {600, Quality::High, 4},  {8192, Quality::High, 4},
  };
  for (const Case& c : cases) {
    // Both resets are needed before the component is added: a kept level would hide the new memory
    // size, and a set flag would leave the sample count of the case before.
    QuailtyManage::Reset();
    QuailtySet::isSetted = false;
    engine::DeviceInfo::OverrideGraphicsMemory(c.mb);
    engine::GameObject::Create("Quality").AddComponent<QuailtySet>();
    EXPECT_EQ(QuailtyManage::GetGMemoryQuality(), c.level) << c.mb << " MB";
    EXPECT_EQ(engine::DeviceInfo::antiAliasing(), c.samples) << c.mb << " MB";
  }
}

TEST_F(QualityTest, SystemMemoryThresholds) {
  struct Case {
    int mb;
    Quality level;
  };
  const Case cases[] = {{499, Quality::Worst}, {500, Quality::Low},     {999, Quality::Low},
                        {1000, Quality::Medium}, {1999, Quality::Medium}, {2000, Quality::High}};
  for (const Case& c : cases) {
    QuailtyManage::Reset();
    engine::DeviceInfo::OverrideSystemMemory(c.mb);
    EXPECT_EQ(QuailtyManage::GetCMemoryQuality(), c.level) << c.mb << " MB";
  }
}

TEST_F(QualityTest, LevelsAreMeasuredOnceAndAntiAliasingIsSetOncePerProcess) {
  engine::DeviceInfo::OverrideGraphicsMemory(700);
  engine::GameObject::Create("Quality").AddComponent<QuailtySet>();
  EXPECT_EQ(engine::DeviceInfo::antiAliasing(), 4);
  engine::DeviceInfo::OverrideGraphicsMemory(100);
  engine::DeviceInfo::SetAntiAliasing(8);  // the player chose something else meanwhile
  // Measured again, 100 MB would give Worst and 0 samples. The second component must keep the High
  // level from 700 MB and leave the 8 samples alone.
  engine::GameObject::Create("Quality again").AddComponent<QuailtySet>();
  EXPECT_EQ(QuailtyManage::GetGMemoryQuality(), Quality::High);
  EXPECT_EQ(engine::DeviceInfo::antiAliasing(), 8);
}

TEST_F(QualityTest, ASoftwareRendererIsTheWorstGraphicsLevelUnlessAMemorySizeIsSet) {
  engine::DeviceInfo::ReportDriverGraphicsMemory(4096);
  engine::DeviceInfo::ReportSoftwareRenderer(true);
  QuailtyManage::Reset();
  EXPECT_EQ(QuailtyManage::GetGMemoryQuality(), Quality::Worst);
  // A set size wins over the software renderer, so 700 MB gives High although the renderer alone
  // gave Worst.
  engine::DeviceInfo::OverrideGraphicsMemory(700);
  QuailtyManage::Reset();
  EXPECT_EQ(QuailtyManage::GetGMemoryQuality(), Quality::High);
  engine::DeviceInfo::Reset();
  engine::DeviceInfo::ReportDriverGraphicsMemory(4096);
  QuailtyManage::Reset();
  EXPECT_EQ(QuailtyManage::GetGMemoryQuality(), Quality::High);
}
