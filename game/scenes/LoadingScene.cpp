/*
 * Assembles the loading screen from UI widgets and registers its builder under the Loading scene
 * name. A static object's constructor does the registering, so the scene is known without any
 * explicit call. The builder creates the settings object first, then the interface, whose bar,
 * percentage and text widgets are handed to UILoading by pointer. After that nothing here touches
 * them again.
 */
#include "scenes/LoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/Widget.h"
#include "frame/GameDataSetting.h"
#include "frame/NameTables.h"
#include "ui/UILoading.h"

namespace {
using engine::vec2;
using engine::vec4;
const vec4 kBackdrop(0.05f, 0.08f, 0.16f, 1.f);
const vec4 kTextLight(0.85f, 0.9f, 1.f, 1.f);

void Backdrop(engine::Transform& root) {
  engine::Sprite& back =
      engine::UIFactory::Sliced(root, "Backdrop", "Panel_white", vec2(0.f), vec2(800.f, 480.f), kBackdrop, -10);
  // Stretched to the whole parent with 20 units to spare on each side, so no gap shows at the
  // screen edges.
  back.AnchorStretch(vec2(0.f), vec2(1.f), vec2(-20.f), vec2(20.f));
  engine::UIFactory::Image(root, "Emblem", "Logo_emblem", vec2(0.f, 90.f), vec2(128.f, 128.f));
  engine::Label& title =
      engine::UIFactory::Text(root, "Title", "VANTOR DRIVE", vec2(0.f, -5.f), 54.f, engine::FontFace::Title);
  title.SetAlignment(engine::TextAlignment::Center);
}

// The fill over its track (a child, so hiding the bar hides both).
engine::Sprite& Bar(engine::Transform& root) {
  engine::Sprite& bar =
      engine::UIFactory::Image(root, "Bar", "Loading_bar", vec2(0.f, -120.f), vec2(400.f, 22.f), vec4(1.f), 1);
  engine::UIFactory::Image(bar.transform(), "BarTrack", "Loading_barBg", vec2(0.f), vec2(400.f, 22.f), vec4(1.f), 0);
  bar.SetType(engine::Sprite::Type::Filled);
  bar.SetFillMethod(engine::Sprite::FillMethod::Horizontal);
  // Starts empty to agree with the "0%" label until UILoading sets real progress.
  bar.SetFillAmount(0.f);
  return bar;
}
}  // namespace

engine::GameObject& LoadingScene::BuildInterface() {
  engine::GameObject& root = engine::UIFactory::Root("UIRoot");
  Backdrop(root.transform());
  engine::Sprite& bar = Bar(root.transform());
  engine::Label& info = engine::UIFactory::Text(root.transform(), "Percent", "0%", vec2(0.f, -152.f), 24.f,
                                                engine::FontFace::Title, kTextLight, 2);
  info.SetAlignment(engine::TextAlignment::Center);
  // Its left edge stays put while the dots come and go: "Loading . . ." sits in the middle.
  engine::Label& text = engine::UIFactory::Text(root.transform(), "LoadingText", "Loading", vec2(-72.f, -120.f), 28.f,
                                                engine::FontFace::BodyBold, kTextLight, 2);
  text.SetAlignment(engine::TextAlignment::Left);
  // With the pivot at the left edge, x = -72 is where the first letter starts; a centred pivot
  // would shift the word whenever its length changed.
  text.SetPivot(vec2(0.f, 0.5f));
  UILoading& loading = engine::GameObject::Create("UILoading", &root.transform()).AddComponent<UILoading>();
  // UILoading hangs under the same root as the three widgets it points to, so they belong to one
  // hierarchy.
  loading.loadingSprite = &bar;
  loading.loadingInfo = &info;
  loading.loadingText = &text;
  return root;
}

void LoadingScene::Build() {
  engine::GameObject::Create("SceneSettings").AddComponent<GameDataSetting>();
  BuildInterface();
}

namespace {
struct Registration {
  Registration() { engine::SceneManager::RegisterScene(SceneLoadingManage::Loading, &LoadingScene::Build); }
} registration;
}  // namespace
