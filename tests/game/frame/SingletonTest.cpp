/*
 * Exercises the two singleton bases with small test components: one that lives and dies with its
 * scene and one that is carried over scene loads. Registration happens while the component is
 * being added, and Instance merely reports what is registered. Destruction completes when a frame
 * runs, so the tests run one before they look at what is left. Hook and cleanup counters show
 * which instances were really set up and undone.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "frame/Singleton.h"
#include "game/frame/FrameFixture.h"

using engine::GameObject;

namespace {
class SceneController : public Singleton<SceneController> {
 public:
  int hooks = 0;
  // Static, because it is read after the instance that raised it has been destroyed.
  static inline int cleanups = 0;

 protected:
  void InitOnAwake() override { ++hooks; }
  void OnDestroyInstance() override { ++cleanups; }
};

class Survivor : public SingletonDontDestroy<Survivor> {
 public:
  int hooks = 0;

 protected:
  void InitAwake() override { ++hooks; }
};

class SingletonTest : public vtest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // The static counter outlives a test, so without this a cleanup in one test would show up in
    // the next.
    SceneController::cleanups = 0;
  }
};
}  // namespace

TEST_F(SingletonTest, InstanceIsNullUntilAnObjectRegistersAndIsNeverCreatedOnDemand) {
  EXPECT_EQ(SceneController::Instance(), nullptr);
  // The second request shows that the first one did not create an instance as a side effect.
  EXPECT_EQ(SceneController::Instance(), nullptr);
  EXPECT_TRUE(engine::World::Objects().empty());
  SceneController& first = GameObject::Create("Controller").AddComponent<SceneController>();
  EXPECT_EQ(SceneController::Instance(), &first);
  EXPECT_EQ(first.hooks, 1);
}

TEST_F(SingletonTest, DuplicateWarnsDestroysItsWholeObjectAndSkipsTheHook) {
  GameObject::Create("First").AddComponent<SceneController>();
  engine::Debug::Capture log;
  GameObject& second = GameObject::Create("Second");
  GameObject& child = GameObject::Create("SecondChild", &second.transform());
  // These references turn false once their object is destroyed, so they can be tested after the
  // frame, when the plain references must no longer be used.
  engine::Ref<GameObject> secondRef(second), childRef(child);
  SceneController& duplicate = second.AddComponent<SceneController>();
  EXPECT_EQ(duplicate.hooks, 0);
  EXPECT_TRUE(log.Contains("one instance already created :First destroy this new one!", engine::LogLevel::Warning));
  EXPECT_EQ(SceneController::Instance()->name(), "First");
  // Until this frame runs the duplicate can still be read, as the hook check above does. The frame
  // then removes its object together with the child.
  RunFrames(1);
  EXPECT_FALSE(secondRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(SceneController::Instance()->name(), "First");
  EXPECT_EQ(SceneController::cleanups, 0);  // the duplicate had nothing to undo
}

TEST_F(SingletonTest, DestroyingTheRegisteredOneClearsItAndANewOneMayRegister) {
  GameObject& first = GameObject::Create("First");
  first.AddComponent<SceneController>();
  engine::Destroy(&first);
  RunFrames(1);
  EXPECT_EQ(SceneController::Instance(), nullptr);
  EXPECT_EQ(SceneController::cleanups, 1);
  engine::Debug::Capture log;
  SceneController& next = GameObject::Create("Next").AddComponent<SceneController>();
  EXPECT_EQ(SceneController::Instance(), &next);
  // A warning here would mean that the destroyed instance still held the place.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(SingletonTest, SceneSingletonGoesWithItsSceneWhileTheDontDestroyOneSurvives) {
  // The builders run when their scene is loaded. The second scene adds another Survivor on
  // purpose, which becomes the duplicate of the one carried over.
  engine::SceneManager::RegisterScene("SingletonA", [] {
    GameObject::Create("Controller").AddComponent<SceneController>();
    GameObject::Create("Survivor").AddComponent<Survivor>();
  });
  engine::SceneManager::RegisterScene("SingletonB", [] {
    GameObject::Create("Survivor again").AddComponent<Survivor>();
  });
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SingletonA"));
  Survivor* survivor = Survivor::Instance();
  ASSERT_NE(survivor, nullptr);
  EXPECT_EQ(survivor->hooks, 1);
  ASSERT_NE(SceneController::Instance(), nullptr);

  // Capturing starts after the first load, so the duplicate message found below comes from the
  // second scene.
  engine::Debug::Capture log;
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SingletonB"));
  RunFrames(1);
  EXPECT_EQ(SceneController::Instance(), nullptr);
  EXPECT_EQ(Survivor::Instance(), survivor);
  // Registering moved the object out of the scene that created it, which is why the scene change
  // did not take it along.
  EXPECT_EQ(&survivor->gameObject().scene(), &engine::SceneManager::DontDestroyScene());
  EXPECT_TRUE(log.Contains("one instance already created :Survivor destroy this new one!"));
}
