/*
 * Builds a tiny mini-game scene in code, so the rule tests need no saved scene or cars. Setup
 * hangs three roots under one control object, and each root carries its info, an entrance trigger
 * and a builder for its course. A builder is only stored at that point: the entity, crates or path
 * points come into being when it is called with a course root. Tests then drive the run flow
 * through the three kept pointers and push one shared car collider into the triggers by hand.
 */
#include "SmallGameFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "frame/NameTables.h"
#include "minigames/DestructionBoxTrigger.h"
#include "minigames/DestructionBoxs.h"
#include "minigames/EntityDestruction.h"
#include "minigames/EntitySafeDriving.h"
#include "minigames/EntityTrial.h"
#include "minigames/SmallGameControl.h"
#include "minigames/SmallGameEntrance.h"
#include "minigames/SmallGameFlow.h"
#include "minigames/TrialPlayerPathPionts.h"

using engine::GameObject;
using engine::vec3;

namespace vtest {
namespace {
GameObject& ChildOf(GameObject& parent, const std::string& name) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  go.transform().SetLocalPosition(vec3(0.f));
  return go;
}

// The entity on the root is given its reference to the box list last, once the three crates hang
// under the holder that carries the list.
void BuildCrates(GameObject& root) {
  auto& entity = root.AddComponent<EntityDestruction>();
  entity.entityObject = engine::Ref<GameObject>(&root);
  GameObject& holder = ChildOf(root, "Boxes");
  for (int i = 0; i < 3; ++i) {
    GameObject& crate = ChildOf(holder, "Box_" + std::to_string(i));
    crate.AddComponent<DestructionBoxTrigger>();
    crate.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
  }
  entity.m_destructionBoxs = engine::Ref<DestructionBoxs>(&holder.AddComponent<DestructionBoxs>());
}

// The root must already have its SmallGameEntity, because the lookup result is used without a null
// check; that is why Course adds the entity before calling here. Points lie 20 apart along z at
// height 15, so six points run from z = 0 to z = 100 and four end at z = 60.
void BuildPath(GameObject& root, int points) {
  auto& path = ChildOf(root, "Path").AddComponent<TrialPlayerPathPionts>();
  for (int i = 0; i < points; ++i) path.AppendPoint(vec3(0.f, 15.f, 20.f * i), vec3(0.f));
  root.GetComponent<SmallGameEntity>()->trialPlayerPathPionts = engine::Ref<TrialPlayerPathPionts>(&path);
}

// The lambda copies the type, so the builder stays valid after this call returns and can be stored
// in the template.
engine::PrefabBuilder Course(SmallGameType type) {
  return [type](GameObject& root) {
    switch (type) {
      case SmallGameType::Destruction: BuildCrates(root); return;
      case SmallGameType::Trial:
        root.AddComponent<EntityTrial>().entityObject = engine::Ref<GameObject>(&root);
        BuildPath(root, 6);
        return;
      case SmallGameType::SafeDriving:
        root.AddComponent<EntitySafeDriving>().entityObject = engine::Ref<GameObject>(&root);
        BuildPath(root, 4);
        return;
    }
  };
}
}  // namespace

void SmallGameFixture::SetUp() {
  GameTest::SetUp();
  LayerManage::DefineLayers();
  if (!engine::App::GetSystem<engine::PhysicsSystem>()) {
    engine::App::AddSystem(std::make_shared<engine::PhysicsSystem>());
  }
  GameObject& control = GameObject::Create("SmallGameControl");
  destruction = &Add(control, SmallGameType::Destruction, "Yard");
  trial = &Add(control, SmallGameType::Trial, "Track");
  safeDriving = &Add(control, SmallGameType::SafeDriving, "Rush");
  control.AddComponent<SmallGameControl>();
}

SmallGameIndivid& SmallGameFixture::Add(GameObject& control, SmallGameType type, const std::string& name) {
  GameObject& root = ChildOf(control, name);
  auto& individ = root.AddComponent<SmallGameIndivid>();
  individ.smallGameInfoStruct.smallGameName = name;
  individ.smallGameInfoStruct.smallGameType = type;
  individ.templateEntity = {"Test/" + name, "Course", Course(type)};
  GameObject& entrance = ChildOf(root, "Entrance");
  entrance.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
  entrance.AddComponent<SmallGameEntrance>();
  return individ;
}

// EXPECT does not stop a test, so a failed Enter still goes on to Begin and both error texts are
// reported.
void SmallGameFixture::EnterAndBegin(SmallGameIndivid& individ) {
  std::string error;
  EXPECT_TRUE(SmallGameFlow::Enter(individ, error)) << error;
  EXPECT_TRUE(SmallGameFlow::Begin(error)) << error;
}

engine::Collider& SmallGameFixture::PlayerCarCollider() {
  // Created on first use and reused afterwards, so repeated calls within a test hand out the same
  // collider. The body is placed at y = -50, away from the course, since tests call the trigger
  // handlers directly.
  if (!playerCar_) {
    playerCar_ = &GameObject::Create("PlayerCarBody");
    playerCar_->transform().SetPosition(vec3(0.f, -50.f, 0.f));
    playerCar_->SetLayer(LayerManage::PlayerCar());
    playerCar_->AddComponent<engine::BoxCollider>();
  }
  return *playerCar_->GetComponent<engine::BoxCollider>();
}

}  // namespace vtest
