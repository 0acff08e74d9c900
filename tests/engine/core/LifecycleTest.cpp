/*
 * Pins down when a Behaviour's hooks are called as objects are created, activated, disabled,
 * destroyed, instantiated and replaced by scene loads. The helper behaviours append their id and
 * hook name to the shared g_log, so the order across several objects can be compared as one list.
 * Creation and activation act at once, whereas Start, the per-frame hooks, deferred destruction
 * and scene changes wait for frames, which the tests run with RunFrames or RunSeconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
std::vector<std::string> g_log;

class Probe : public Behaviour {
 public:
  explicit Probe(std::string id = "p") : id_(std::move(id)) {}
  void Awake() override { g_log.push_back(id_ + ".Awake"); }
  void OnEnable() override { g_log.push_back(id_ + ".OnEnable"); }
  void Start() override { g_log.push_back(id_ + ".Start"); }
  void FixedUpdate() override { ++fixedUpdates; }
  void Update() override {
    ++updates;
    // Logging just the first call keeps the expected sequences the same however many frames a test
    // runs; later calls show in the counter.
    if (updates == 1) g_log.push_back(id_ + ".Update");
  }
  void LateUpdate() override { ++lateUpdates; }
  void OnDisable() override { g_log.push_back(id_ + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(id_ + ".OnDestroy"); }
  int fixedUpdates = 0, updates = 0, lateUpdates = 0;

 private:
  std::string id_;
};

// Behaviours with only some per-frame hooks (the world stops calling the ones they lack).
class UpdateOnly : public Behaviour {
 public:
  explicit UpdateOnly(std::string id) : id_(std::move(id)) {}
  void Update() override { g_log.push_back(id_ + ".Update"); }

 private:
  std::string id_;
};
// Overrides nothing itself. It checks that an Update inherited from a class in between still
// counts as present when the world stops calling empty hooks.
class UpdateInherited : public UpdateOnly {
 public:
  using UpdateOnly::UpdateOnly;
};
class LateOnly : public Behaviour {
 public:
  explicit LateOnly(std::string id) : id_(std::move(id)) {}
  void LateUpdate() override { g_log.push_back(id_ + ".Late"); }

 private:
  std::string id_;
};

class LifecycleTest : public vtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The log is global and would otherwise still hold the entries of the previous test.
    g_log.clear();
  }
};
}  // namespace

TEST_F(LifecycleTest, ActiveObjectRunsAwakeEnableThenStartBeforeFirstUpdate) {
  GameObject& go = GameObject::Create("A");
  go.AddComponent<Probe>();
  // Both hooks have run inside AddComponent, before any frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  RunFrames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndDisabledBehaviourStillAwakes) {
  GameObject& go = GameObject::Create("A");
  go.SetActive(false);
  Probe& p = go.AddComponent<Probe>();
  RunFrames(2);
  EXPECT_TRUE(g_log.empty());
  // Disabling before activation separates the two hooks: activating the object then brings Awake
  // alone, and OnEnable waits for SetEnabled(true).
  p.SetEnabled(false);
  go.SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake"}));  // awake even when disabled
  RunFrames(1);
  EXPECT_EQ(p.updates, 0);
  p.SetEnabled(true);
  RunFrames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivatingEnablesThemOnce) {
  GameObject& parent = GameObject::Create("Parent");
  GameObject& child = GameObject::Create("Child", &parent.transform());
  child.AddComponent<Probe>("c");
  g_log.clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  parent.SetActive(true);
  // Awake is not repeated on reactivation, and Start is missing because no frame has run.
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndWeakRefsThenReadNull) {
  GameObject& go = GameObject::Create("A");
  Probe& p = go.AddComponent<Probe>();
  GameObject& child = GameObject::Create("Child", &go.transform());
  // References to the object, its child and its component show that one Destroy takes all three.
  Ref<GameObject> ref(go), childRef(child);
  Ref<Probe> probeRef(p);
  RunFrames(1);
  g_log.clear();
  Destroy(&go);
  EXPECT_TRUE(ref);  // still there until the frame ends
  // Lookup by name already skips the object, although the reference to it still resolves.
  EXPECT_EQ(GameObject::Find("A"), nullptr);
  RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probeRef);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
  // A new object reusing the slot is not mistaken for the old one.
  GameObject& other = GameObject::Create("B");
  EXPECT_FALSE(ref);
  EXPECT_TRUE(Ref<GameObject>(other));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForItsTime) {
  GameObject& go = GameObject::Create("A");
  Ref<GameObject> ref(go);
  Destroy(&go, 0.5f);
  RunSeconds(0.4f);
  EXPECT_TRUE(ref);
  // 0.4 + 0.2 = 0.6 s, past the delay of 0.5 s.
  RunSeconds(0.2f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, OnDestroyIsNotCalledForABehaviourThatNeverWoke) {
  GameObject& go = GameObject::Create("A");
  go.SetActive(false);
  go.AddComponent<Probe>();
  Destroy(&go);
  RunFrames(1);
  // Neither OnDisable nor OnDestroy is logged, since the matching OnEnable and Awake never ran.
  EXPECT_TRUE(g_log.empty());
}

TEST_F(LifecycleTest, FixedUpdateRunsOncePerFiftiethOfASecond) {
  Probe& p = GameObject::Create("A").AddComponent<Probe>();
  RunSeconds(1.f);
  // Fixed steps last 1/50 s and frames 1/60 s, so one second holds 50 steps but 60 frames, and at
  // least ten frames pass without a fixed step.
  EXPECT_EQ(p.fixedUpdates, 50);
  EXPECT_EQ(p.updates, 60);
  EXPECT_EQ(p.lateUpdates, 60);
}

TEST_F(LifecycleTest, EachPerFrameHookReachesEveryBehaviourThatHasItInCreationOrder) {
  GameObject& go = GameObject::Create("A");
  go.AddComponent<LateOnly>("a");
  auto& b = go.AddComponent<UpdateOnly>("b");
  go.AddComponent<UpdateInherited>("c");
  GameObject::Create("B").AddComponent<LateOnly>("d");
  // Every Update comes before the first LateUpdate, so "a" follows "b" and "c" although it was
  // added first. Within one hook the order is that of creation, across objects.
  const std::vector<std::string> frame{"b.Update", "c.Update", "a.Late", "d.Late"};
  RunFrames(1);
  g_log.clear();
  RunFrames(3);  // the behaviours' empty hooks are dropped by now; the others still run
  std::vector<std::string> three;
  for (int i = 0; i < 3; ++i) three.insert(three.end(), frame.begin(), frame.end());
  EXPECT_EQ(g_log, three);
  // A destroyed behaviour leaves the lists; one added later joins at the end.
  Destroy(&b);
  GameObject::Create("C").AddComponent<UpdateOnly>("e");
  // Destroy takes effect at the end of a frame, so this one carries out the removal of "b" before
  // the frame that is compared.
  RunFrames(1);
  g_log.clear();
  RunFrames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.Update", "e.Update", "a.Late", "d.Late"}));
}

TEST_F(LifecycleTest, InstantiateNamesTheCopyCloneAndAwakensAfterTheWholeTreeIsBuilt) {
  std::vector<std::string> seenAtAwake;
  struct Looker : Behaviour {
    std::vector<std::string>* seen = nullptr;
    // Dereferences seen without a check, so Awake must not run before the prefab's builder has set
    // it.
    void Awake() override { seen->push_back(transform().childCount() == 1 ? "child present" : "child missing"); }
  };
  Resources::RegisterPrefab("Prefabs/Test/Thing", [&](GameObject& root) {
    // The pointer is set after AddComponent returns, and the child is created later still. Both
    // are in place at Awake because Instantiate holds it back until the whole builder has run.
    root.AddComponent<Looker>().seen = &seenAtAwake;
    GameObject::Create("Part", &root.transform());
  });
  GameObject* copy = Instantiate(Resources::LoadPrefab("Prefabs/Test/Thing"), vec3(1, 2, 3));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Thing(Clone)");
  EXPECT_EQ(copy->transform().position(), vec3(1, 2, 3));
  EXPECT_EQ(seenAtAwake, std::vector<std::string>{"child present"});
}

TEST_F(LifecycleTest, SceneLoadReplacesObjectsButKeepsDontDestroyOnLoad) {
  SceneManager::RegisterScene("TestA", [] { GameObject::Create("InA").AddComponent<Probe>("a"); });
  SceneManager::RegisterScene("TestB", [] { GameObject::Create("InB"); });
  ASSERT_TRUE(SceneManager::LoadSceneNow("TestA"));
  GameObject& keeper = GameObject::Create("Keeper");
  // Has to come before the load is carried out, or Keeper would go with the other objects of
  // TestA.
  DontDestroyOnLoad(keeper);
  SceneManager::LoadScene("TestB");
  EXPECT_NE(GameObject::Find("InA"), nullptr);  // the change waits for the end of the frame
  RunFrames(1);
  EXPECT_EQ(GameObject::Find("InA"), nullptr);
  EXPECT_NE(GameObject::Find("InB"), nullptr);
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestB");
  // InB has no Probe, so the last entry comes from tearing down the old scene.
  EXPECT_EQ(g_log.back(), "a.OnDestroy");
}

TEST_F(LifecycleTest, AsyncLoadReportsProgressAndHoldsActivation) {
  int built = 0;
  SceneManager::RegisterScene("Staged", std::vector<SceneStage>{
                                            [&] { ++built; },
                                            [&] {
                                              ++built;
                                              GameObject::Create("Staged").AddComponent<Probe>("s");
                                            }});
  auto op = SceneManager::LoadSceneAsync("Staged");
  // Set before any frame runs; otherwise the load could finish and activate within the ten frames
  // below.
  op->allowSceneActivation = false;
  RunFrames(10);
  EXPECT_EQ(built, 2);
  // Both stages are built, but progress stays at 0.9 until activation is allowed.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_TRUE(g_log.empty());  // held: no Awake yet
  op->allowSceneActivation = true;
  RunFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.f);
  // Start is not logged yet: the frame that activates the scene ends before the new behaviours get
  // theirs.
  EXPECT_EQ(g_log, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
}
