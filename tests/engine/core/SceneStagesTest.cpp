/*
 * Loads scenes made of weighted stages and reads the reported progress while activation is held
 * back. Progress is the finished share of the total weight scaled to 0.9; the last tenth is left
 * for activation.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class SceneStagesTest : public vtest::EngineTest {};
}  // namespace

TEST_F(SceneStagesTest, AnAsynchronousLoadsProgressFollowsTheWeightsOfTheStagesDone) {
  std::vector<int> built;
  SceneManager::RegisterScene("Weighted", std::vector<WeightedStage>{{[&] { built.push_back(1); }, 1.f},
                                                                     {[&] { built.push_back(2); }, 8.f},
                                                                     {[&] { built.push_back(3); }, 1.f}});
  auto op = SceneManager::LoadSceneAsync("Weighted");
  op->allowSceneActivation = false;
  RunFrames(1);  // the load begins
  std::vector<float> progress;
  for (int frame = 0; frame < 3; ++frame) {
    RunFrames(1);
    // One stage is done per frame. With weights 1, 8 and 1 the readings are 0.9 * 1/10 = 0.09, 0.9
    // * 9/10 = 0.81 and 0.9 * 10/10 = 0.9.
    progress.push_back(op->progress());
  }
  EXPECT_EQ(built, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_NEAR(progress[0], 0.09f, 1e-5f);  // a tenth of the work
  EXPECT_NEAR(progress[1], 0.81f, 1e-5f);  // the heavy stage
  EXPECT_NEAR(progress[2], 0.9f, 1e-5f);   // held back until allowed
  op->allowSceneActivation = true;
  RunFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.f);
}

TEST_F(SceneStagesTest, AHeldLoadReportsExactlyNineTenthsWhateverItsWeights) {
  for (const float weight : {1.f, 3.f, 0.7f}) {
    SceneManager::RegisterScene("Thirds", std::vector<WeightedStage>{{[] {}, weight}, {[] {}, weight}, {[] {}, weight}});
    auto op = SceneManager::LoadSceneAsync("Thirds");
    op->allowSceneActivation = false;
    RunFrames(5);
    // Compared without a tolerance: if rounding in the sum of weights left progress just under
    // 0.9, a loader waiting for that value would never go on.
    EXPECT_GE(op->progress(), 0.9f) << "loaders wait for progress >= 0.9; weight " << weight;
    op->allowSceneActivation = true;
    RunFrames(1);
  }
}
