// The loading scene: the bar runs to a random mark, follows the real load without ever going
// back, shows 100 % before the target scene comes in, runs twice as fast for "Main"; the
// Switch look only cycles its text every 0.1 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/DeviceInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Widget.h"
#include "frame/NameTables.h"
#include "scenes/LoadingScene.h"
#include "support/GameTest.h"
#include "ui/UILoading.h"

using engine::GameObject;
using engine::SceneManager;

namespace {
constexpr const char* kTarget = "LoadingTestTarget";

// A scene of three stages whose last one leaves a marker object.
void RegisterTarget(const std::string& name) {
  // The marker is made by the last stage, so finding it shows that the scene was built to its end
  // and not only started.
  SceneManager::RegisterScene(name, std::vector<engine::SceneStage>{
                                        [] { GameObject::Create("Stage1"); },
                                        [] { GameObject::Create("Stage2"); },
                                        [] { GameObject::Create("TargetMarker"); },
                                    });
}

struct Frame {
  // Fill runs from 0 to 1, while the percent is kept as the text the player sees.
  float fill = 0.f;
  std::string percent, text;
  bool loadStarted = false;
  bool barShown = false;
};

// Records what the loading scene shows, after every frame's updates (before a scene change).
class Probe : public engine::Behaviour {
 public:
  std::vector<Frame>* frames = nullptr;
  void LateUpdate() override {
    UILoading* loading = UILoading::Instance();
    // There is no UILoading outside the loading scene, and a random mark of 0 means that it has
    // not been drawn yet. Frames of either kind are not recorded.
    if (!loading || loading->randomValue == 0.f) return;  // not started yet
    Frame f;
    f.fill = loading->loadingSprite->fillAmount();
    f.percent = loading->loadingInfo->text();
    f.text = loading->loadingText->text();
    f.loadStarted = loading->operation != nullptr;
    // Asks for the whole hierarchy, so a bar whose parent is switched off counts as hidden too.
    f.barShown = loading->loadingSprite->gameObject().activeInHierarchy();
    frames->push_back(f);
  }
};

class UILoadingTest : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::SpriteAtlas::Shared().SetCacheFolder(saveFolder_ / "cache");
    RegisterTarget(kTarget);
    // Uses the same three stages as the target, so a load that ends in "Main" leaves the marker as
    // well.
    RegisterTarget(SceneLoadingManage::Main);  // a light stand-in for the menu scene
  }

  // Loads through "Loading" and returns what the loading scene showed in every frame, until
  // the target came in.
  std::vector<Frame> LoadThrough(const std::string& target, LoadingType type) {
    std::vector<Frame> frames;
    GameObject& probeObject = GameObject::Create("LoadingProbe");
    // The probe must outlive two scene changes, into "Loading" and out of it; a normal object
    // would go with its scene.
    engine::DontDestroyOnLoad(probeObject);
    probeObject.AddComponent<Probe>().frames = &frames;
    UILoading::LoadScene(target, type);
    bool seenLoading = false;
    // The limit of 3000 frames, 50 s at 60 fps, ends the loop if the target never comes in.
    for (int i = 0; i < 3000; ++i) {
      RunFrames(1);
      const bool inLoading = SceneManager::GetActiveScene().name() == SceneLoadingManage::Loading;
      // The test does not start in "Loading", so leaving it counts only once it has been seen.
      // Without that flag the loop could end in its first frame with nothing recorded.
      if (seenLoading && !inLoading) break;
      seenLoading = seenLoading || inLoading;
    }
    // The probe holds a pointer to the local list, so it has to be gone before the function
    // returns; otherwise a later frame would write to a dead vector.
    engine::DestroyImmediate(&probeObject);
    return frames;
  }
};
}  // namespace

TEST_F(UILoadingTest, BarNeverGoesBackAndIsFullBeforeTheSceneComesIn) {
  const std::vector<Frame> frames = LoadThrough(kTarget, LoadingType::Enter);
  ASSERT_NE(GameObject::Find("TargetMarker"), nullptr);
  ASSERT_GT(frames.size(), 10u);
  float startedAt = -1.f;
  for (size_t i = 1; i < frames.size(); ++i) {
    // Equal values are allowed, as the bar may stand still while it waits for the load; only a
    // step back fails.
    ASSERT_GE(frames[i].fill, frames[i - 1].fill) << "frame " << i;
    // Takes the fill of the first frame that has a load operation, which is the mark the bar had
    // reached when the real load began.
    if (frames[i].loadStarted && startedAt < 0.f) startedAt = frames[i].fill;
  }
  EXPECT_GE(startedAt, 0.1f);
  // The bound leaves 0.05 of room above the 40 % mark.
  EXPECT_LE(startedAt, 0.45f) << "the real load starts at the random 10 % to 40 % mark";
  // The last recorded frame is the one just before the scene change, so the player has seen the
  // full bar.
  EXPECT_FLOAT_EQ(frames.back().fill, 1.f);
  EXPECT_EQ(frames.back().percent, "100%");
  EXPECT_TRUE(frames.back().barShown);
  EXPECT_EQ(UILoading::Instance(), nullptr) << "the loading scene is gone with its scene";
}

TEST_F(UILoadingTest, MainLoadsTwiceAsFastAsADrivingScene) {
  const size_t drive = LoadThrough(kTarget, LoadingType::Enter).size();
  DestroyImmediate(GameObject::Find("TargetMarker"));
  const size_t main = LoadThrough(SceneLoadingManage::Main, LoadingType::Enter).size();
  // Frames stand in for time. With 200 frames for the other scene and 100 for "Main" the ratio
  // would be 0.5; the band from 0.42 to 0.6 allows for the mark being random in each load.
  const double ratio = static_cast<double>(main) / static_cast<double>(drive);
  EXPECT_GT(ratio, 0.42) << main << " frames for Main, " << drive << " for the other scene";
  EXPECT_LT(ratio, 0.6) << main << " frames for Main, " << drive << " for the other scene";
}

TEST_F(UILoadingTest, SwitchShowsOnlyTheTextCyclingEveryTenthOfASecond) {
  const std::vector<Frame> frames = LoadThrough(kTarget, LoadingType::Switch);
  // Five text changes of 6 frames each already need about 30 frames.
  ASSERT_GT(frames.size(), 30u);
  std::vector<std::string> texts;
  std::vector<size_t> changes;
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_FALSE(frames[i].barShown);
    // Only changes are kept: the new text, and the frame number at which it first appeared.
    if (texts.empty() || frames[i].text != texts.back()) {
      texts.push_back(frames[i].text);
      changes.push_back(i);
    }
  }
  // Six texts make sure that the first five can be copied below, and leave at least four gaps to
  // measure.
  ASSERT_GE(texts.size(), 6u);
  const std::vector<std::string> cycle{"Loading", "Loading .", "Loading . .", "Loading . . .", "Loading"};
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 5), cycle);
  // Starts at 2 because the first text counts from the first recorded frame, which need not be the
  // moment it came up; its length is not compared.
  for (size_t k = 2; k < changes.size(); ++k) {
    EXPECT_NEAR(static_cast<double>(changes[k] - changes[k - 1]), 6.0, 1.0) << "0.1 s is 6 frames at 60 fps";
  }
}

TEST_F(UILoadingTest, UnknownTargetSceneIsLoggedAndLoadsMain) {
  engine::Debug::Capture log;
  LoadThrough("Atlantis", LoadingType::Enter);
  EXPECT_TRUE(log.Contains("Atlantis", engine::LogLevel::Error));
  EXPECT_NE(GameObject::Find("TargetMarker"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), SceneLoadingManage::Main);
}

TEST_F(UILoadingTest, LoadingLayoutFitsEveryWindowShape) {
  struct Shape {
    int width, height;
  };
  // The shapes go from 4:3 through 5:3 and 16:9 to the wide 21:9.
  for (const Shape s : {Shape{1024, 768}, Shape{1200, 720}, Shape{1280, 720}, Shape{2520, 1080}}) {
    engine::DeviceInfo::SetScreenSize(s.width, s.height);
    GameObject& root = LoadingScene::BuildInterface();
    // The loading run is switched off before the first frame, so it cannot change the scene while
    // the layout is measured.
    UILoading::Instance()->SetEnabled(false);
    RunFrames(2);
    const auto* backdrop = GameObject::Find("UIRoot/Backdrop")->GetComponent<engine::Widget>();
    const engine::Rect back = backdrop->screenRect();
    // The backdrop has to cover the window, so its edges may lie on the border or beyond it. The
    // parts checked below follow the opposite rule and must stay inside.
    EXPECT_LE(back.xMin(), 0.f) << s.width << "x" << s.height;
    EXPECT_GE(back.xMax(), static_cast<float>(s.width)) << s.width << "x" << s.height;
    EXPECT_LE(back.yMin(), 0.f);
    EXPECT_GE(back.yMax(), static_cast<float>(s.height));
    for (const char* part : {"UIRoot/Bar", "UIRoot/Percent", "UIRoot/Title", "UIRoot/Emblem"}) {
      const engine::Rect r = GameObject::Find(part)->GetComponent<engine::Widget>()->screenRect();
      EXPECT_GE(r.xMin(), 0.f) << part << " at " << s.width << "x" << s.height;
      EXPECT_LE(r.xMax(), static_cast<float>(s.width)) << part << " at " << s.width << "x" << s.height;
      EXPECT_GE(r.yMin(), 0.f) << part;
      EXPECT_LE(r.yMax(), static_cast<float>(s.height)) << part;
    }
    // The parts are found by path, so the old interface must be gone before the next shape builds
    // one with the same names.
    engine::DestroyImmediate(&root);
  }
}
