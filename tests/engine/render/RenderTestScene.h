/*
 * Builds small scenes out of real engine components, so a test can run frames and read what was
 * drawn as numbers. Colour makes a material, MakeBox puts it on an object, and NullRenderTest
 * registers a renderer with App whose last frame Stats returns.
 */
#pragma once
// Small helpers shared by the renderer tests: a camera, boxes, a null renderer.
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "support/EngineTest.h"

namespace vtest {

inline engine::Camera& MakeCamera(const engine::vec3& position = engine::vec3(0.f), const char* tag = "MainCamera") {
  auto& go = engine::GameObject::Create("Camera");
  go.SetTag(tag);
  go.transform().SetPosition(position);
  return go.AddComponent<engine::Camera>();
}

inline std::shared_ptr<engine::Material> Colour(const engine::vec4& c, const char* shader = "Unlit") {
  auto m = engine::Material::Create(shader, "Test");
  m->SetColor(c);
  return m;
}

// The position is the centre of the box. The size goes into the mesh vertices, leaving the
// transform's scale alone, and boxes given the same material share it.
inline engine::GameObject& MakeBox(const engine::vec3& position, std::shared_ptr<engine::Material> material,
                                   float size = 1.f, const std::string& name = "Box") {
  auto& go = engine::GameObject::Create(name);
  go.transform().SetPosition(position);
  go.AddComponent<engine::MeshFilter>(engine::MeshBuilder().AddBox(engine::vec3(0.f), engine::vec3(size)).Build("Box"));
  go.AddComponent<engine::MeshRenderer>(std::move(material));
  return go;
}

// A headless test with the null renderer added to the App.
class NullRenderTest : public EngineTest {
 protected:
  // The base class goes first, since the renderer is added to the App. Resetting the settings
  // keeps values from an earlier test out.
  void SetUp() override {
    EngineTest::SetUp();
    engine::RenderSettings::Reset();
    renderer_ = engine::RenderSystem::CreateNull();
    engine::App::AddSystem(renderer_);
  }
  // Undoes SetUp in reverse: the fixture lets go of its renderer before the base class tears down,
  // and the settings are reset last.
  void TearDown() override {
    renderer_.reset();
    EngineTest::TearDown();
    engine::RenderSettings::Reset();
  }
  // Valid only between SetUp and TearDown, while renderer_ is set.
  const engine::FrameStats& Stats() const { return renderer_->lastFrame(); }
  std::shared_ptr<engine::RenderSystem> renderer_;
};

}  // namespace vtest
