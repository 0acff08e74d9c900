/*
 * Builds roadside props that react to being hit, and the pooled effects that go with them. Place
 * makes a root object at the wanted spot and hands it to Common, Boxes or Tree, which add meshes,
 * colliders, a layer and the detecting component. Meshes and the material are made on first use
 * and shared by later props. BuildEffects is separate: it makes the control objects, gives them
 * the template functions above and has them fill their pools.
 */
#include "prefabs/props/CrashProps.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "frame/NameTables.h"
#include "world/BoxDetect.h"
#include "world/BoxGroup.h"
#include "world/CrashDetect.h"
#include "world/CrashTree.h"
#include "world/FireHydrantEffect.h"
#include "world/FireHydrantEffectControl.h"
#include "world/SenceEffectControl.h"
#include "world/TreeEffect.h"
#include "world/TreeEffectControl.h"
#include "world/TreeSample.h"

using engine::GameObject;
using engine::MeshBuilder;
using engine::vec3;
using engine::vec4;

namespace {
// The parts get their colours from the mesh builders, so one material can serve all the props.
std::shared_ptr<engine::Material> PropMaterial() {
  static auto m = [] {
    auto mat = engine::Material::Create("Lit", "CrashProps");
    mat->SetFloat("_Glossiness", 0.3f);
    return mat;
  }();
  return m;
}

// Props cast no shadows: they are small or stand in the shade of the kerb-side trees and
// buildings, and the shadow pass's casters cost the frame more than they add to the look.
void Show(GameObject& go, std::shared_ptr<engine::Mesh> mesh) {
  go.AddComponent<engine::MeshFilter>(std::move(mesh));
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.materials = {PropMaterial()};
  renderer.castShadows = false;
}

// The collision box is in the prop's own frame, with the ground at y = 0, and is set by hand
// beside the mesh: a change to one needs a look at the other.
struct Shape {
  std::shared_ptr<engine::Mesh> mesh;
  vec3 center, size;  // the collision box (m)
  float mass;         // kg
  CrashType type;
};

Shape Cone() {
  MeshBuilder b;
  b.SetColor({0.95f, 0.42f, 0.08f, 1.f}).AddBox(vec3(0.f, 0.02f, 0.f), vec3(0.42f, 0.04f, 0.42f));
  b.AddConeY(vec3(0.f, 0.04f, 0.f), 0.17f, 0.66f, 10);
  // The white band must stay just outside the cone: at y = 0.34 the cone's radius has shrunk to
  // 0.17 * (1 - 0.3 / 0.66), about 0.093, and the band has 0.095.
  b.SetColor({0.95f, 0.95f, 0.95f, 1.f}).AddCylinderY(vec3(0.f, 0.34f, 0.f), 0.095f, 0.1f, 10);
  return {b.Build("Cone"), vec3(0.f, 0.35f, 0.f), vec3(0.42f, 0.7f, 0.42f), 4.f, CrashType::Common};
}

Shape Barrier() {
  MeshBuilder b;
  b.SetColor({0.9f, 0.9f, 0.9f, 1.f}).AddBox(vec3(0.f, 0.75f, 0.f), vec3(1.8f, 0.3f, 0.06f));
  // The red panels are 0.01 thick and centred at z = -0.035, so they lie on the board's face at
  // -0.03 without sharing its plane, which would flicker. They are on the -z side alone.
  b.SetColor({0.85f, 0.12f, 0.1f, 1.f}).AddBox(vec3(-0.45f, 0.75f, -0.035f), vec3(0.45f, 0.3f, 0.01f));
  b.AddBox(vec3(0.45f, 0.75f, -0.035f), vec3(0.45f, 0.3f, 0.01f));
  b.SetColor({0.3f, 0.3f, 0.32f, 1.f}).AddBox(vec3(-0.8f, 0.4f, 0.f), vec3(0.08f, 0.8f, 0.5f));
  b.AddBox(vec3(0.8f, 0.4f, 0.f), vec3(0.08f, 0.8f, 0.5f));
  return {b.Build("Barrier"), vec3(0.f, 0.5f, 0.f), vec3(1.8f, 1.f, 0.5f), 25.f, CrashType::Common};
}

Shape Bin() {
  MeshBuilder b;
  b.SetColor({0.16f, 0.38f, 0.2f, 1.f}).AddCylinderY(vec3(0.f), 0.32f, 0.95f, 10);
  b.SetColor({0.12f, 0.28f, 0.15f, 1.f}).AddCylinderY(vec3(0.f, 0.95f, 0.f), 0.35f, 0.06f, 10);
  return {b.Build("Bin"), vec3(0.f, 0.5f, 0.f), vec3(0.66f, 1.f, 0.66f), 20.f, CrashType::Common};
}

Shape Hydrant() {
  MeshBuilder b;
  b.SetColor({0.82f, 0.1f, 0.08f, 1.f}).AddCylinderY(vec3(0.f), 0.14f, 0.65f, 10);
  b.AddSphere(vec3(0.f, 0.68f, 0.f), 0.15f, 5, 10);
  b.SetColor({0.9f, 0.78f, 0.2f, 1.f}).AddCylinderX(vec3(0.f, 0.45f, 0.f), 0.06f, 0.42f, 8);
  return {b.Build("FireHydrant"), vec3(0.f, 0.42f, 0.f), vec3(0.42f, 0.84f, 0.42f), 20.f, CrashType::FireHydrant};
}

// The collision box wraps the pole alone; the arm and lamp, which reach out to z = 1.75, lie
// outside it.
Shape StreetLight() {
  MeshBuilder b;
  b.SetColor({0.25f, 0.27f, 0.30f, 1.f}).AddCylinderY(vec3(0.f), 0.09f, 6.5f, 6);
  b.AddBox(vec3(0.f, 6.45f, 0.8f), vec3(0.12f, 0.1f, 1.6f));
  b.SetColor({1.f, 0.93f, 0.7f, 1.f}).AddBox(vec3(0.f, 6.35f, 1.5f), vec3(0.5f, 0.12f, 0.5f));
  return {b.Build("StreetLight"), vec3(0.f, 3.25f, 0.f), vec3(0.3f, 6.5f, 0.3f), 120.f, CrashType::StreetLight};
}

const Shape& ShapeOf(PropKind kind) {
  // Indexed by PropKind, so the order here must match the enum's first five values. Box stacks and
  // trees have no entry and must not get here; Place sends them elsewhere first.
  static const std::array<Shape, 5> shapes = {Cone(), Barrier(), Bin(), Hydrant(), StreetLight()};
  return shapes[static_cast<size_t>(kind)];
}

// Trunk and crown of a tree, shared by the standing trees and their animated samples.
struct TreeMeshes {
  std::shared_ptr<engine::Mesh> trunk, crown;
};
const TreeMeshes& TreeModel() {
  static const TreeMeshes m = [] {
    MeshBuilder trunk, crown;
    trunk.SetColor({0.40f, 0.28f, 0.18f, 1.f}).AddCylinderY(vec3(0.f), 0.2f, 2.6f, 6);
    // The crown is modelled round its own origin and lifted by the Leaf object to 3.4 m. Its lower
    // ball then starts at 1.6 m and hides the trunk's top at 2.6 m.
    crown.SetColor({0.22f, 0.46f, 0.18f, 1.f}).AddSphere(vec3(0.f, 0.f, 0.f), 1.8f, 5, 8);
    crown.SetColor({0.28f, 0.54f, 0.22f, 1.f}).AddSphere(vec3(0.3f, 1.1f, 0.2f), 1.2f, 5, 8);
    return TreeMeshes{trunk.Build("CrashTreeTrunk"), crown.Build("CrashTreeCrown")};
  }();
  return m;
}

// The names Trunk and Leaf are looked up again by TreeSamplePrefab and passed to AssignmenTree, so
// a rename has to be made in all three places.
void AddTreeParts(GameObject& root) {
  GameObject& trunk = GameObject::Create("Trunk", &root.transform());
  Show(trunk, TreeModel().trunk);
  GameObject& leaf = GameObject::Create("Leaf", &root.transform());
  leaf.transform().SetLocalPosition(vec3(0.f, 3.4f, 0.f));
  Show(leaf, TreeModel().crown);
}

engine::Prefab TreeSamplePrefab(TreeType type) {
  // The type is captured by value because the builder can run long after this function has
  // returned.
  return {"Prefabs/Props/TreeSample", "TreeSample", [type](GameObject& root) {
            AddTreeParts(root);
            auto& sample = root.AddComponent<TreeSample>();
            sample.treeType = type;
            sample.treeTrunk = engine::Ref<GameObject>(&root.transform().Find("Trunk")->gameObject());
            sample.treeLeaf = engine::Ref<GameObject>(&root.transform().Find("Leaf")->gameObject());
          }};
}

engine::ParticleSystem& Particles(GameObject& parent, const char* name, const engine::ParticleSettings& s,
                                  const vec3& eulerAngles) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  go.transform().SetLocalEulerAngles(eulerAngles);
  return go.AddComponent<engine::ParticleSystem>(s);
}

FireHydrantEffect& SprayTemplate(GameObject& pool) {
  GameObject& root = GameObject::Create("FireHydrantSpray", &pool.transform());
  auto& effect = root.AddComponent<FireHydrantEffect>();
  engine::ParticleSettings jet;
  jet.loop = true;
  jet.playOnAwake = false;
  // Room for the steady state: 140 particles a second living up to 1.8 s make 252 at once. Raising
  // the rate or lifetime calls for a higher limit.
  jet.maxParticles = 300;
  jet.rateOverTime = 140.f;
  jet.startLifetime = {1.2f, 1.8f};
  jet.startSpeed = {8.f, 11.f};
  jet.startSize = {0.35f, 0.7f};
  jet.startColor = {0.55f, 0.75f, 0.95f, 0.9f};
  jet.endColor = {0.8f, 0.9f, 1.f, 0.f};
  jet.gravityModifier = 1.f;
  jet.coneAngle = 8.f;
  // Copied once the jet is complete, so the lines below set just what differs; a jet setting added
  // after this line would not reach it.
  engine::ParticleSettings around = jet;
  around.rateOverTime = 40.f;
  around.startSpeed = {2.f, 4.f};
  around.startLifetime = {0.6f, 1.f};
  around.coneAngle = 80.f;
  // Turning by -90 degrees about x points the emitter's local +z upwards.
  effect.partEmit_up = engine::Ref<engine::ParticleSystem>(&Particles(root, "Up", jet, vec3(-90.f, 0.f, 0.f)));
  effect.partEmit_around = engine::Ref<engine::ParticleSystem>(&Particles(root, "Around", around, vec3(-90.f, 0.f, 0.f)));
  return effect;
}

TreeEffect& TreeShakeTemplate(GameObject& pool) {
  GameObject& root = GameObject::Create("TreeShake", &pool.transform());
  auto& effect = root.AddComponent<TreeEffect>();
  engine::ParticleSettings leaves;
  leaves.loop = true;
  leaves.playOnAwake = false;
  // At 14 leaves a second living up to 5 s, about 70 are in the air at once, within this limit.
  leaves.maxParticles = 80;
  leaves.rateOverTime = 14.f;
  leaves.startLifetime = {3.f, 5.f};
  leaves.startSpeed = {0.2f, 0.8f};
  leaves.startSize = {0.12f, 0.2f};
  leaves.startColor = {0.35f, 0.6f, 0.2f, 1.f};
  leaves.endColor = {0.5f, 0.5f, 0.2f, 0.f};
  leaves.endSizeFactor = 1.f;
  leaves.gravityModifier = 0.12f;
  leaves.coneAngle = 180.f;
  // The same radius as the crown's larger ball, so the leaves start from the foliage.
  leaves.shapeRadius = 1.8f;
  effect.leafDropEffect = engine::Ref<engine::ParticleSystem>(&Particles(root, "LeafDrop", leaves, vec3(0.f)));
  return effect;
}
}  // namespace

GameObject& CrashProps::Place(PropKind kind, const vec3& position, float yawDegrees, engine::Transform* parent) {
  // Indexed by the enum's value: a new PropKind needs its name at the matching place, or the
  // lookup reads the wrong entry or past the end.
  static const char* names[] = {"Cone", "Barrier", "Bin", "FireHydrant", "StreetLight", "BoxStack", "CrashTree"};
  GameObject& root = GameObject::Create(names[static_cast<int>(kind)], parent);
  root.transform().SetPosition(position);
  root.transform().SetEulerAngles(vec3(0.f, yawDegrees, 0.f));
  if (kind == PropKind::BoxStack) return Boxes(root);
  if (kind == PropKind::Tree) return Tree(root);
  return Common(kind, root);
}

// Serves the kinds that have one mesh and one box. The box is a trigger, so it reports a car's
// touch without stopping it. Assignmen runs last, when collider, layer, type and mass are all set.
GameObject& CrashProps::Common(PropKind kind, GameObject& root) {
  const Shape& shape = ShapeOf(kind);
  Show(root, shape.mesh);
  auto& volume = root.AddComponent<engine::BoxCollider>();
  volume.SetCenter(shape.center);
  volume.SetSize(shape.size);
  volume.SetIsTrigger(true);
  root.SetLayer(LayerManage::SmallObject());
  auto& prop = root.AddComponent<CrashDetect>();
  prop.crashType = shape.type;
  prop.rigidbodyMass = shape.mass;
  prop.Assignmen();
  return root;
}

// A stack of three boxes: two side by side and one on top.
GameObject& CrashProps::Boxes(GameObject& root) {
  // A 1 m cube centred on its origin, unlike the other props, which stand on theirs; hence the 0.5
  // m lift of the lower boxes and the collider's unset centre.
  static const auto crate = [] {
    MeshBuilder b;
    b.SetColor({0.62f, 0.45f, 0.26f, 1.f}).AddBox(vec3(0.f), vec3(1.f));
    b.SetColor({0.45f, 0.31f, 0.17f, 1.f}).AddBox(vec3(0.f, 0.f, 0.505f), vec3(0.8f, 0.1f, 0.01f));
    return b.Build("Crate");
  }();
  const struct {
    const char* name;
    // The lower boxes leave a 0.1 m gap between them, and the upper one, from x = -0.5 to 0.5,
    // rests on 0.45 m of each.
    vec3 at;
  } boxes[] = {{"Box1X1", vec3(-0.55f, 0.5f, 0.f)}, {"Box1X1", vec3(0.55f, 0.5f, 0.f)}, {"Box1X1", vec3(0.f, 1.5f, 0.f)}};
  for (const auto& b : boxes) {
    GameObject& box = GameObject::Create(b.name, &root.transform());
    box.transform().SetLocalPosition(b.at);
    Show(box, crate);
    auto& volume = box.AddComponent<engine::BoxCollider>();
    volume.SetSize(vec3(1.f));
    volume.SetIsTrigger(true);
    box.SetLayer(LayerManage::Box());
    box.AddComponent<BoxDetect>();
  }
  root.SetLayer(LayerManage::Box());
  // Called after the loop, when the three children already carry their BoxDetect.
  root.AddComponent<BoxGroup>().GetBoxDetect();
  return root;
}

GameObject& CrashProps::Tree(GameObject& root) {
  AddTreeParts(root);
  // This box is not made a trigger, unlike those of the other props. It covers the trunk up to 2.6
  // m; the crown has no collider.
  auto& trunk = root.AddComponent<engine::BoxCollider>();
  trunk.SetCenter(vec3(0.f, 1.3f, 0.f));
  trunk.SetSize(vec3(0.45f, 2.6f, 0.45f));
  // Has to follow AddTreeParts, since children added later would not get the layer.
  root.SetLayerRecursively(LayerManage::Tree());
  auto& tree = root.AddComponent<CrashTree>();
  tree.AssignmenTree("Trunk", "Leaf");
  return root;
}

// Each control gets its templates before CreatePool is called, as the pool is filled from them.
// The finished controls are then linked to the SenceEffectControl on the root, which has no
// parent.
GameObject& CrashProps::BuildEffects() {
  GameObject& root = GameObject::Create("SenceEffectControl");
  auto& control = root.AddComponent<SenceEffectControl>();
  auto& spray = GameObject::Create("FireHydrantEffectControl", &root.transform()).AddComponent<FireHydrantEffectControl>();
  spray.templateFireHydrantEffect = &SprayTemplate;
  spray.CreatePool();
  auto& trees = GameObject::Create("TreeEffectControl", &root.transform()).AddComponent<TreeEffectControl>();
  trees.templateTreeEffect = &TreeShakeTemplate;
  // The three types share one look and differ in the treeType their samples carry.
  for (TreeType type : {TreeType::Tree_BJ, TreeType::Tree_HYP, TreeType::Tree_YZ}) {
    trees.templateTreeSamples.emplace_back(type, TreeSamplePrefab(type));
  }
  trees.CreatePool();
  control.m_fireHydrantEffectControl = engine::Ref<FireHydrantEffectControl>(&spray);
  control.m_treeEffectControl = engine::Ref<TreeEffectControl>(&trees);
  return root;
}
