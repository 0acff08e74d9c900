/*
 * Turns each player car's saved paint choice into settings on that car's material. Start fills the
 * asset lists if no materials were supplied, indexes reflection maps and liveries by name, applies
 * the colours of all cars, then listens for newly recorded choices. Both routes end in ApplyColor,
 * which joins the car's row to its colour row and finds textures by the names stored there. The
 * name maps must therefore be filled before the first colour is applied.
 */
#include "prefabs/cars/CarColorSetting.h"

#include <cmath>

#include "data/GameEnums.h"
#include "data/Table_CarColor.h"
#include "data/Table_UserCar.h"
#include "engine/core/Debug.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "frame/GlobalData.h"
#include "prefabs/models/CarPaintMaterials.h"
#include "progress/PlayerCarManage.h"

namespace {
// The Dodge's liveries over the paint: plain, twin racing stripes, or flames from the front.
// The body's uv runs 0..1 along the car (v) and across it (u).
std::shared_ptr<engine::Texture2D> Livery(const std::string& name, int kind) {
  auto t = engine::Texture2D::Create(64, 64, name);
  t->Fill({1.f, 1.f, 1.f, 1.f});
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Two five-pixel stripes, x 25 to 29 and 34 to 38, mirrored about the middle of the 64-pixel
      // width.
      const bool stripe = kind == 1 && ((x >= 25 && x < 30) || (x >= 34 && x < 39));
      // The flame edge waves between rows 26 and 54. At x = 0 it sits at 40, so rows 41 to 48 are
      // orange and 49 upwards yellow.
      const float lick = 40.f + 14.f * std::sin(x * 0.45f) * std::sin(x * 0.13f + 1.f);
      const bool flame = kind == 2 && y > lick;
      if (stripe) t->SetPixel(x, y, {0.06f, 0.06f, 0.06f, 1.f});
      if (flame) t->SetPixel(x, y, y > lick + 8.f ? engine::vec4(1.f, 0.85f, 0.2f, 1.f) : engine::vec4(0.9f, 0.25f, 0.05f, 1.f));
    }
  }
  t->Apply();
  return t;
}
}  // namespace

void CarColorSetting::UseStandardAssets() {
  paintColorMaterials.clear();
  // Pushed in id order, because the index must stay car id - 1.
  for (int id = 1; id <= CarPaintMaterials::kCarCount; ++id) paintColorMaterials.push_back(CarPaintMaterials::ForCar(id));
  cubemap_Garage = engine::Cubemap::Find("Garage");
  cubemap_Scenes.clear();
  for (const char* name : {"City", "Seaport", "Mountain", "Night"}) {
    // A map that isn't found is left out here; a colour row naming it is reported later in
    // ApplyColor.
    if (auto map = engine::Cubemap::Find(name)) cubemap_Scenes.push_back(map);
  }
  dodgeMainTexs = {Livery("Dodge_Body_Plain", 0), Livery("Dodge_Body_Stripes", 1), Livery("Dodge_Body_Flames", 2)};
}

void CarColorSetting::Start() {
  // Only the paint materials are checked: when they are empty, reflection maps and liveries set
  // beforehand are replaced too.
  if (paintColorMaterials.empty()) UseStandardAssets();
  map_CubemapScenes.clear();
  for (const auto& map : cubemap_Scenes) {
    if (map) map_CubemapScenes[map->name] = map;
  }
  map_DodgeMainTexs.clear();
  for (const auto& tex : dodgeMainTexs) {
    if (tex) map_DodgeMainTexs[tex->name] = tex;
  }
  SetPaintColor();
  // The subscription is kept in a member because the registration lasts only as long as it does.
  onPaintColor_ = VantorData::Table_UserCar::OnPaintColorRecorded.Subscribe(this, &CarColorSetting::OnPaintColorRecorded);
}

void CarColorSetting::OnPaintColorRecorded(int carID) {
  // Ids start at 1, and the check keeps an unknown id from indexing outside the list.
  if (carID >= 1 && carID <= static_cast<int>(paintColorMaterials.size())) ApplyColor(carID - 1);
}

void CarColorSetting::SetPaintColor() {
  for (int i = 0; i < static_cast<int>(paintColorMaterials.size()); ++i) ApplyColor(i);
}

void CarColorSetting::ApplyColor(int i) {
  engine::Material* m = paintColorMaterials[i].get();
  const VantorData::UserCarStruct* car = VantorData::Table_UserCar::QueryRow(i + 1);
  // Without a material or a saved row the car keeps its current look.
  if (!m || !car) return;
  const VantorData::CarColorStruct* row = VantorData::Table_CarColor::QueryRow(i + 1, car->carPaintColorID);
  if (!row) return;
  // Table colours run 0 to 255 and the material takes 0 to 1, so 51 becomes 0.2; alpha is fixed at
  // 1.
  m->SetColor("_ChangeColor", {row->changeColorR / 255.f, row->changeColorG / 255.f, row->changeColorB / 255.f, 1.f});
  m->SetColor("_Specular_Color", {row->specularColorR / 255.f, row->specularColorG / 255.f, row->specularColorB / 255.f, 1.f});
  m->SetFloat("_Specular_Intensity", row->specular_Intensity);
  m->SetFloat("_Glossiness", row->glossiness);
  m->SetFloat("_Reflection_intensity", row->reflection_Intensity);
  m->SetFloat("_Fresnel", row->fresnel);
  m->SetFloat("_Fresnel_intensity", row->fresnel_Intensity);
  const std::string error = std::to_string(i + 1) + " " + std::to_string(car->carPaintColorID);
  // The garage map wins only in the Main scene and for rows that ask for it. In other cases, or
  // with no garage map loaded, the row's named map is used, and an unknown name is logged while
  // the old map stays.
  if (GlobalData::SceneType() == SceneType::Main && row->useGarageCubemap != 0 && cubemap_Garage) {
    m->SetCubemap("_CubemapD", cubemap_Garage);
  } else if (auto it = map_CubemapScenes.find(row->cubemapName); it != map_CubemapScenes.end()) {
    m->SetCubemap("_CubemapD", it->second);
  } else {
    engine::Debug::LogError(error + row->cubemapName + "  error ...");
  }
  // Liveries exist for the Dodge alone, so other cars finish here and their mainTexName is not
  // looked up.
  if (PlayerCarManage::CAR_NAME[i] != "Dodge") return;
  if (auto it = map_DodgeMainTexs.find(row->mainTexName); it != map_DodgeMainTexs.end()) {
    m->SetMainTexture(it->second);
  } else {
    engine::Debug::LogError(error + row->mainTexName + "  error ...");
  }
}
