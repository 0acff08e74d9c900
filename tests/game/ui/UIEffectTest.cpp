// The overlay layer: banners that queue and restart, the "get" display's icon and text,
// overlays that hide themselves, water drops that restart, and the collected-box trail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "achievements/AchievementHooks.h"
#include "boxes/TreasureBoxManage.h"
#include "data/AchievementData.h"
#include "engine/app/DeviceInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UIFactory.h"
#include "frame/NameTables.h"
#include "minigames/SmallGameEvents.h"
#include "support/GameTest.h"
#include "ui/effects/family/Treasure3D.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectAchievement.h"
#include "ui/effects/UIEffectGetShow.h"
#include "ui/effects/UIEffectHooks.h"
#include "ui/effects/UIEffectLayerBuilder.h"
#include "ui/effects/UIEffectTip.h"
#include "ui/effects/UIEffectWater.h"
#include "world/CrashEvents.h"

using engine::GameObject;

namespace {
class UIEffectTest : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The atlas cache goes into the test's own save folder, so the test does not depend on files
    // from another place.
    engine::SpriteAtlas::Shared().SetCacheFolder(saveFolder_ / "cache");
    // The screen size is set before the interface is built, so the layer is laid out for a known
    // window.
    engine::DeviceInfo::SetScreenSize(1280, 720);
    root_ = &engine::UIFactory::Root("UIRoot");
    layer_ = &UIEffectLayerBuilder::Build(root_->transform());
    RunFrames(1);
  }
  void TearDown() override {
    // The achievement list is static and would carry its entries over into the next test.
    AchievementData::Reset();
    GameTest::TearDown();
  }
  GameObject* root_ = nullptr;
  UIEffect* layer_ = nullptr;
};
}  // namespace

TEST_F(UIEffectTest, TwoAchievementsInOneFrameShowOneAfterTheOtherThenTheBannerHides) {
  for (int id = 1; id <= 2; ++id) {
    AchievementStruct a;
    a.achievementID = id;
    a.describeInfo = "feat " + std::to_string(id);
    AchievementData::Data_Achievements.push_back(a);
  }
  UIEffectAchievement& banner = *layer_->uiEffectAchievement;
  // Both calls come before any frame runs, so the second has to wait in the queue instead of
  // replacing the first.
  banner.setShowAchievement(1);
  banner.setShowAchievement(2);
  // One entry for each stretch of frames with the same text, in the order shown.
  std::vector<std::pair<std::string, float>> shown;  // text, seconds it was up
  float hiddenAt = -1.f;
  // 540 frames are 9 s, which leaves room after the 6 s that two banners of 3 s need.
  for (int frame = 0; frame < 60 * 9; ++frame) {
    RunFrames(1);
    const std::string text = banner.lab_AchievementInfo->text();
    if (shown.empty() || shown.back().first != text) shown.push_back({text, 0.f});
    // Time is added whether or not the banner is visible. The second entry may therefore grow
    // after the banner has hidden, which is why only the first duration is compared.
    shown.back().second += kFrame;
    // Keeps the first frame in which the banner is off; -1 means that it has not hidden yet.
    if (hiddenAt < 0.f && !banner.gameObject().activeSelf()) hiddenAt = static_cast<float>(frame) * kFrame;
  }
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0].first, "feat 1");
  EXPECT_NEAR(shown[0].second, 3.f, 0.1f);
  EXPECT_EQ(shown[1].first, "feat 2");
  // Two shows of 3 s end at about 6 s. Hiding much earlier would mean that the second banner was
  // cut short.
  EXPECT_GT(hiddenAt, 5.9f);
  EXPECT_LT(hiddenAt, 6.8f) << "the banner hides after the last one";
  EXPECT_FALSE(banner.isRunning);
}

TEST_F(UIEffectTest, TipPlayedAgainStaysUpThreeSecondsAfterTheSecondPlay) {
  UIEffectTip& tip = *layer_->uiEffectTip;
  tip.Play(TipType::TreasureBox);
  // The second play comes at 2 s. A timer left over from the first play would hide the tip at 3 s,
  // well before the check at 4.8 s.
  RunSeconds(2.f);
  tip.Play(TipType::Version);
  EXPECT_EQ(tip.lab_Info->text(), UIEffectTip::tipVersion);
  RunSeconds(2.8f);
  EXPECT_TRUE(tip.gameObject().activeSelf()) << "3 s from the second play have not passed";
  // Now 3.6 s have passed since the second play, so the tip must be gone.
  RunSeconds(0.8f);
  EXPECT_FALSE(tip.gameObject().activeSelf());
}

TEST_F(UIEffectTest, GetShowFillsMoneyAndHidesItselfAfterItsShow) {
  UIEffectGetShow& get = *layer_->uiEffectGetShow;
  // The content is set before the display is opened, and opening must not clear it.
  get.SetInfoOfMoney(MoneyType::Gold, 80000);
  layer_->createEffectGetShow();
  EXPECT_EQ(get.sprSign->spriteName(), "Money_dollar");
  EXPECT_EQ(get.labNumber->text(), "+ X 80000");
  EXPECT_TRUE(get.gameObject().activeSelf());
  RunSeconds(3.f);
  EXPECT_FALSE(get.gameObject().activeSelf());

  layer_->createEffectWhite();
  EXPECT_TRUE(layer_->uiEffectWhite->activeSelf());
  RunSeconds(0.6f);
  EXPECT_FALSE(layer_->uiEffectWhite->activeSelf()) << "the flash switches itself off";
}

TEST_F(UIEffectTest, WaterStartedAgainPlacesEveryDropAnew) {
  UIEffectWater& water = *layer_->uiEffectWater;
  layer_->createEffectWater();
  RunFrames(1);
  ASSERT_EQ(water.using_Waterdrops.size(), 50u);
  // Some drops may have finished and gone back to the pool by now, so the running list can be
  // shorter than 50.
  RunSeconds(0.6f);
  const size_t stillRunning = water.using_Waterdrops.size();
  std::vector<engine::vec3> before;
  // Positions are stored by their place in the running list, and the restart is compared place by
  // place over this length only.
  for (const auto& d : water.using_Waterdrops) before.push_back(d.waterdrop->transform().localPosition());
  layer_->createEffectWater();
  // No frame runs between the restart and this check, so the call itself has to put all 50 drops
  // back into the running list.
  EXPECT_EQ(water.using_Waterdrops.size(), 50u) << stillRunning << " were running; all run again";
  int moved = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    if (water.using_Waterdrops[i].waterdrop->transform().localPosition() != before[i]) ++moved;
  }
  EXPECT_EQ(moved, static_cast<int>(before.size()));
  RunSeconds(6.f);
  EXPECT_TRUE(water.using_Waterdrops.empty()) << "every drop ends back in the pool";
  // With the running list empty, 50 in the pool shows that the restart neither lost a drop nor
  // returned one twice.
  EXPECT_EQ(water.usable_Waterdrops.size(), 50u);
}

TEST_F(UIEffectTest, BoxTrailNeedsTheMainCameraAndFliesToTheButton) {
  engine::Sprite& button =
      engine::UIFactory::Image(root_->transform(), "btnBox", "Hud_box", engine::vec2(300.f, 180.f), engine::vec2(64.f));
  UIEffectLayerBuilder::AddTreasureTrail(*layer_, button.transform());
  // The trail is looked up by its name under the layer, so it must be a direct child called
  // UIEffectTreasureBox.
  auto* trail = layer_->transform().Find("UIEffectTreasureBox")->gameObject().GetComponent<SpecialEffectTreasure3D>();
  {
    engine::Debug::Capture log;
    // No main camera exists yet, so the event may only log a warning and must not start the trail.
    TreasureBoxManage::OnGetTreasureBox.Raise(TreasureBoxGrade::Green, engine::vec3(0.f), 1);
    EXPECT_TRUE(log.Contains("mainCamera no find", engine::LogLevel::Warning));
    EXPECT_FALSE(trail->isRunning());
  }
  GameObject& cam = GameObject::Create("Main Camera");
  // The tag is part of the setup: the trail looks for the main camera, and the first event above
  // found none.
  cam.SetTag(TagManage::MainCamera);
  cam.AddComponent<engine::Camera>();
  cam.transform().SetPosition(engine::vec3(0.f, 0.f, -10.f));
  TreasureBoxManage::OnGetTreasureBox.Raise(TreasureBoxGrade::Green, engine::vec3(0.f), 1);
  EXPECT_TRUE(trail->isRunning());
  RunSeconds(0.6f);
  const engine::vec3 end = trail->endPosition;
  // The parts fly one behind another. After 0.6 s the first must be within one unit of the end
  // point while later ones may still be on their way.
  EXPECT_NEAR(glm::length(trail->systemReturns[0]->transform().localPosition() - end), 0.f, 1.f)
      << "the first one arrived";
  RunSeconds(0.5f);
  EXPECT_FALSE(trail->isRunning());
  // 1.1 s after the event the run is over, and the parts are switched off for the next one.
  EXPECT_FALSE(trail->systemReturns[0]->activeSelf());
}

// Other subsystems ask for overlays through their events: a knocked-over hydrant splashes
// the screen, the Trial's trailer flashes white, a mini-game's scoring box bursts money.
TEST_F(UIEffectTest, EventsOfTheDriveShowTheirOverlays) {
  layer_->gameObject().AddComponent<UIEffectHooks>();
  // The hooks get one frame to start, so that they are listening before the first event is raised.
  RunFrames(1);
  // The lambdas capture nothing, so they convert to plain function pointers; the layer is passed
  // in as an argument instead.
  struct Case {
    const char* what;
    void (*raise)();
    GameObject* (*overlay)(UIEffect&);
  };
  const Case cases[] = {
      {"hydrant", [] { CrashEvents::OnScreenWaterSplash.Raise(); },
       [](UIEffect& e) { return &e.uiEffectWater->gameObject(); }},
      {"trailer", [] { AchievementHooks::OnTrialUseTrailer.Raise(); },
       [](UIEffect& e) { return e.uiEffectWhite.get(); }},
      {"scoring box", [] { SmallGameEvents::OnSmallGameBoxHit.Raise(engine::vec3(0.f)); },
       [](UIEffect& e) { return e.uiEffectMoneyShow.get(); }},
  };
  for (const Case& c : cases) {
    GameObject* overlay = c.overlay(*layer_);
    ASSERT_NE(overlay, nullptr) << c.what;
    // Checked before each event, so an overlay that was already on cannot make the case pass.
    EXPECT_FALSE(overlay->activeSelf()) << c.what << " before its event";
    c.raise();
    // No frame runs after the event, so the overlay has to be switched on inside the Raise call.
    EXPECT_TRUE(overlay->activeSelf()) << c.what << " after its event";
  }
}
