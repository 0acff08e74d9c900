// The model of a treasure box: a small chest in the grade's colour with a gold band.
#include "prefabs/boxes/TreasureBoxModel.h"

#include <array>
#include <memory>

#include "boxes/TreasureBoxDetectVisible.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "frame/NameTables.h"

namespace {
engine::vec4 GradeColor(TreasureBoxGrade grade) {
  switch (grade) {
    case TreasureBoxGrade::Yellow: return {1.f, 0.82f, 0.08f, 1.f};
    case TreasureBoxGrade::Red: return {0.88f, 0.1f, 0.12f, 1.f};
    // Green lands here, as does any grade without a case of its own.
    default: return {0.15f, 0.78f, 0.25f, 1.f};
  }
}

// A chest 0.9 m wide, 0.6 m deep, 0.7 m high: body and lid in the grade's colour
// (submesh 0), band and lock in gold (submesh 1).
std::shared_ptr<engine::Mesh> ChestMesh() {
  // Built on the first call and then shared by every chest, so a change to this mesh shows on all
  // of them.
  static std::shared_ptr<engine::Mesh> mesh = [] {
    engine::MeshBuilder b;
    // Each box is given by centre and size: the body spans y 0 to 0.5 and the lid 0.5 to 0.7, so
    // the chest stands on its object's origin.
    b.SetSubmesh(0).AddBox({0.f, 0.25f, 0.f}, {0.9f, 0.5f, 0.6f}).AddBox({0.f, 0.6f, 0.f}, {0.92f, 0.2f, 0.62f});
    // The band is 0.04 wider and deeper than the lid, so it stands out 0.02 on each side. The lock
    // spans z 0.30 to 0.34, just past the band's 0.33.
    b.SetSubmesh(1)
        .AddBox({0.f, 0.5f, 0.f}, {0.96f, 0.06f, 0.66f})
        .AddBox({0.f, 0.45f, 0.32f}, {0.14f, 0.18f, 0.04f});
    return b.Build("TreasureChest");
  }();
  return mesh;
}

std::shared_ptr<engine::Material> GradeMaterial(TreasureBoxGrade grade) {
  static std::array<std::shared_ptr<engine::Material>, 4> materials;
  // The grade's number is the index, so grades must stay within 0 to 3; a larger value needs a
  // longer array.
  auto& m = materials[static_cast<int>(grade)];
  if (!m) {
    m = engine::Material::Create("Lit", "TreasureBox_" + std::to_string(static_cast<int>(grade)));
    m->SetColor(GradeColor(grade));
  }
  return m;
}

std::shared_ptr<engine::Material> GoldMaterial() {
  static std::shared_ptr<engine::Material> m = [] {
    auto gold = engine::Material::Create("Lit", "TreasureBox_Gold");
    gold->SetColor({0.95f, 0.75f, 0.2f, 1.f});
    return gold;
  }();
  return m;
}

}  // namespace

void TreasureBoxModel::Add(engine::GameObject& root, TreasureBoxGrade grade, TreasureBoxShowControl& show) {
  engine::GameObject& model = engine::GameObject::Create("Model", &root.transform());
  model.SetLayer(LayerManage::Box());
  model.AddComponent<engine::MeshFilter>(ChestMesh());
  auto& renderer = model.AddComponent<engine::MeshRenderer>(GradeMaterial(grade));
  // Must come second: the grade material paints submesh 0 and gold paints submesh 1.
  renderer.materials.push_back(GoldMaterial());
  model.AddComponent<TreasureBoxDetectVisible>().m_Control = engine::Ref<TreasureBoxShowControl>(&show);
}
