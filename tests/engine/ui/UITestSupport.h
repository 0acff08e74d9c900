#pragma once
// The interface tests' fixture: a headless App with the null renderer and the UI system, a
// 1280 x 720 screen unless a test sets another, its own sprite cache folder, and pointer
// gestures through the UI system's script pointers.
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/app/DeviceInfo.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "support/EngineTest.h"

namespace vtest {

class UITest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Input::Reset();
    engine::DeviceInfo::SetScreenSize(1280, 720);
    renderer_ = engine::RenderSystem::CreateNull();
    engine::App::AddSystem(renderer_);
    ui_ = &engine::UISystem::Ensure();
    engine::SpriteAtlas::Shared().SetCacheFolder(saveFolder_ / "cache");
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Input::Reset();
    renderer_.reset();
  }
  engine::GameObject& Root() { return engine::UIFactory::Root("UIRoot"); }

  // A pointer (a script pointer unless another id is given) down, moved and up, each followed
  // by a frame.
  void Down(const engine::vec2& px, int id = 1000) {
    ui_->SetScriptPointer(id, px, true);
    RunFrames(1);
  }
  void MoveTo(const engine::vec2& px, int id = 1000) {
    ui_->SetScriptPointer(id, px, true);
    RunFrames(1);
  }
  void Up(const engine::vec2& px, int id = 1000) {
    ui_->SetScriptPointer(id, px, false);
    RunFrames(1);
  }
  void Tap(const engine::vec2& px) {
    Down(px);
    Up(px);
  }

  std::shared_ptr<engine::RenderSystem> renderer_;
  engine::UISystem* ui_ = nullptr;
};

}  // namespace vtest
