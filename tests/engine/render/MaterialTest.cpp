/*
 * Checks materials, cubemaps, textures, particles and frame statistics through the values they
 * return, without looking at a drawn image. The plain tests build their objects directly, while
 * those that need game objects or a running clock use fixtures derived from vtest::EngineTest.
 * Where a message is expected, a Debug::Capture is created before the call that should log it,
 * then searched for a piece of the text.
 */
#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "engine/core/Debug.h"
#include "engine/render/Cubemap.h"
#include "engine/render/FrameStats.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"

using namespace engine;

// Unset properties read as neutral values: white, zero, and a texture scale of one. Clone copies
// the values that were set but takes a new id, so the two materials can be told apart.
TEST(MaterialTest, PropertiesHaveSafeDefaultsAndCloneIsIndependent) {
  Material paint("CarPaint", "Paint");
  EXPECT_EQ(paint.GetColor("_ChangeColor"), vec4(1.f));
  EXPECT_EQ(paint.GetFloat("_Glossiness"), 0.f);
  EXPECT_EQ(paint.GetTextureScale("_MainTex"), vec2(1.f));
  EXPECT_EQ(paint.renderQueue(), RenderQueue::Geometry);
  paint.SetColor("_ChangeColor", vec4(0.2f, 0.4f, 0.6f, 1.f));
  paint.SetFloat("_Fresnel", 3.f);
  paint.SetInt("_Mode", 2);
  paint.SetTextureOffset("_MainTex", vec2(0.25f, 0.5f));
  auto copy = paint.Clone();
  EXPECT_EQ(copy->name, "Paint (Instance)");
  EXPECT_NE(copy->id(), paint.id());
  // Writing to the copy after cloning proves that the two do not share property storage.
  copy->SetColor("_ChangeColor", vec4(1, 0, 0, 1));
  EXPECT_EQ(paint.GetColor("_ChangeColor"), vec4(0.2f, 0.4f, 0.6f, 1.f));
  EXPECT_EQ(copy->GetFloat("_Fresnel"), 3.f);
  EXPECT_EQ(copy->GetInt("_Mode"), 2);
  EXPECT_EQ(copy->GetTextureOffset("_MainTex"), vec2(0.25f, 0.5f));
  // Only the offset was set, so the scale must still read as one rather than zero.
  EXPECT_EQ(copy->GetTextureScale("_MainTex"), vec2(1.f));
  // Cloning a clone does not add a second " (Instance)" to the name.
  EXPECT_EQ(copy->Clone()->name, "Paint (Instance)");
}

TEST(MaterialTest, ShadersChooseTheirQueueAndUnknownShadersAreReported) {
  EXPECT_EQ(Material("Transparent").renderQueue(), RenderQueue::Transparent);
  EXPECT_EQ(Material("Additive").renderQueue(), RenderQueue::Transparent);
  EXPECT_EQ(Material("Sky").renderQueue(), RenderQueue::Background);
  Debug::Capture capture;
  // The warning comes from the constructor, so the capture has to exist before this line.
  Material odd("Standard (Specular)", "Odd");
  EXPECT_TRUE(capture.Contains("unknown shader", LogLevel::Warning));
  EXPECT_FALSE(Material::IsKnownShader("Standard (Specular)"));
}

TEST(MaterialTest, CubemapByNameFailsCleanlyForAMissingMap) {
  Material paint("CarPaint");
  EXPECT_TRUE(paint.SetCubemap("_CubemapD", "City"));
  auto city = paint.GetCubemap("_CubemapD");
  ASSERT_TRUE(city);
  Debug::Capture capture;
  // A failed lookup returns false and leaves the property untouched, so a wrong name does not
  // blank a working reflection.
  EXPECT_FALSE(paint.SetCubemap("_CubemapD", "Atlantis"));
  EXPECT_EQ(paint.GetCubemap("_CubemapD"), city);  // keeps the map it had
  EXPECT_TRUE(capture.Contains("Atlantis", LogLevel::Error));
}

class RendererMaterialTest : public vtest::EngineTest {};

// The first call to material() swaps in a private copy and later calls return that same pointer.
// Code that changes a colour through it affects one box only; sharedMaterial() on the other box
// still gives the common material.
TEST_F(RendererMaterialTest, OwnMaterialIsClonedOnceAndLeavesTheSharedOneAlone) {
  auto shared = vtest::Colour(vec4(1.f), "CarPaint");
  auto& a = *vtest::MakeBox(vec3(0.f), shared).GetComponent<MeshRenderer>();
  auto& b = *vtest::MakeBox(vec3(0.f), shared).GetComponent<MeshRenderer>();
  Material* own = a.material();
  EXPECT_NE(own, shared.get());
  EXPECT_EQ(a.material(), own);
  own->SetColor("_ChangeColor", vec4(0, 0, 1, 1));
  EXPECT_EQ(shared->GetColor("_ChangeColor"), vec4(1.f));
  EXPECT_EQ(b.sharedMaterial(), shared.get());
  Debug::Capture capture;
  // The box has a single material, so index 3 is out of range: the result is null and the index is
  // logged.
  EXPECT_EQ(a.material(3), nullptr);
  EXPECT_TRUE(capture.Contains("no material 3"));
}

TEST(CubemapTest, FaceTexelsAndDirectionsRoundTrip) {
  // One direction for each face, chosen by its largest component: {0.1, 1, 0.2} falls on +y, for
  // example. They are not unit length, so the result is compared with the normalised input.
  const vec3 dirs[] = {{1, 0.2f, -0.3f}, {-1, 0.5f, 0.5f}, {0.1f, 1, 0.2f}, {0.3f, -1, -0.6f}, {0.2f, 0.1f, 1}, {-0.4f, 0.3f, -1}};
  for (vec3 d : dirs) {
    CubemapFace face;
    float u, v;
    CubemapDirectionToFace(d, face, u, v);
    EXPECT_NEAR(glm::distance(CubemapFaceToDirection(face, u, v), glm::normalize(d)), 0.f, 1e-5f);
  }
}

TEST(CubemapTest, StandardSkiesAreBlueAboveAndDarkerBelowAndNightIsDark) {
  auto city = Cubemap::Find("City");
  ASSERT_TRUE(city);
  vec4 up = city->Sample(vec3(0.2f, 1, 0.1f)), down = city->Sample(vec3(0, -1, 0));
  // More blue (z) than red (x) is what counts as a blue sky here.
  EXPECT_GT(up.z, up.x);
  EXPECT_LT(down.x + down.y + down.z, up.x + up.y + up.z);
  vec4 night = Cubemap::Find("Night")->Sample(vec3(0.2f, 1, 0.1f));
  EXPECT_LT(night.x + night.y + night.z, 0.3f);
  EXPECT_TRUE(Cubemap::Find("Garage"));
  Debug::Capture capture;
  EXPECT_EQ(Cubemap::Find("Nowhere"), nullptr);
  EXPECT_TRUE(capture.Contains("Nowhere"));
}

TEST(TextureTest, PixelsAreSetReadAndClampedAtTheEdges) {
  auto t = Texture2D::Create(4, 2);
  t->SetPixel(3, 1, vec4(1, 0, 0, 1));
  // Reads clamp to the edge but writes outside are dropped. On this 4 x 2 texture GetPixel(40, 7)
  // reads (3, 1). Had the write at (9, 9) been clamped too, that texel would now be white instead
  // of red.
  t->SetPixel(9, 9, vec4(1));  // ignored
  EXPECT_EQ(t->GetPixel(3, 1), vec4(1, 0, 0, 1));
  EXPECT_EQ(t->GetPixel(40, 7), vec4(1, 0, 0, 1));
  EXPECT_EQ(t->GetPixel(0, 0), vec4(0.f));
  Debug::Capture capture;
  // Sizes below 1 are raised to 1 and the change is logged, so a texture always has at least one
  // texel.
  auto empty = Texture2D::Create(0, -3);
  EXPECT_EQ(empty->width(), 1);
  EXPECT_TRUE(capture.Contains("raised"));
}

class ParticleTest : public vtest::EngineTest {};

TEST_F(ParticleTest, EmitsAtItsRateAndParticlesDieAfterTheirLifetime) {
  ParticleSettings s;
  s.rateOverTime = 30.f;
  // Equal ends of the range remove the randomness, which makes the counts below predictable.
  s.startLifetime = {0.5f, 0.5f};
  auto& ps = GameObject::Create("Smoke").AddComponent<ParticleSystem>(s);
  RunSeconds(0.4f);
  // 30 per second for 0.4 s gives 12. The margin of 1 allows for where the frame steps fall.
  EXPECT_NEAR(ps.particleCount(), 12, 1);
  RunSeconds(1.f);
  EXPECT_NEAR(ps.particleCount(), 15, 1);  // steady state: rate x lifetime
  ps.Stop();
  // Longer than the 0.5 s lifetime, so the last particle emitted before Stop has died as well.
  RunSeconds(0.6f);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isAlive());
}

TEST_F(ParticleTest, BurstsRespectTheParticleLimitAndGravityPullsDown) {
  ParticleSettings s;
  // With automatic play off, the particles counted below come from Emit alone.
  s.playOnAwake = false;
  s.maxParticles = 5;
  s.gravityModifier = 1.f;
  // No starting speed means that the downward velocity comes from gravity alone, and the 10 s
  // lifetime keeps the particles alive through the 1 s step.
  s.startSpeed = {0.f, 0.f};
  s.startLifetime = {10.f, 10.f};
  auto& ps = GameObject::Create("Sparks").AddComponent<ParticleSystem>(s);
  ps.Emit(20);
  EXPECT_EQ(ps.particleCount(), 5);
  ps.Simulate(1.f);
  for (const auto& p : ps.particles()) EXPECT_LT(p.velocity.y, -9.f);
  Mesh quads;
  ps.BuildBillboards(quads, vec3(1, 0, 0), vec3(0, 1, 0));
  // One quad per particle: 5 x 4 vertices and 5 x 2 triangles.
  EXPECT_EQ(quads.vertexCount(), 20);
  EXPECT_EQ(quads.triangleCount(), 10);
}

TEST(FrameStatsTest, SummaryGivesMedianAndP95OfFrameTimes) {
  FrameStatsRecorder rec;
  for (int i = 1; i <= 100; ++i) {
    FrameStats f;
    f.frameMs = i;
    f.renderMs = i * 0.5;
    f.drawCalls = i % 2 ? 10 : 30;
    rec.Add(f);
  }
  auto s = rec.Summarise();
  EXPECT_EQ(s.frames, 100);
  // With times 1 to 100 the median lies halfway between 50 and 51. The 95th percentile is
  // interpolated at position 0.95 x 99 = 94.05 counted from zero, which is 95 + 0.05.
  EXPECT_NEAR(s.medianMs, 50.5, 1e-9);
  EXPECT_NEAR(s.p95Ms, 95.05, 1e-9);
  EXPECT_NEAR(s.maxMs, 100.0, 1e-9);
  // Fifty odd frames with 10 calls and fifty even ones with 30 average 20.
  EXPECT_NEAR(s.meanDrawCalls, 20.0, 1e-9);
  EXPECT_EQ(s.maxDrawCalls, 30);
  EXPECT_NE(s.ToString().find("median 50.50 ms"), std::string::npos);
  EXPECT_EQ(FrameStatsRecorder().Summarise().frames, 0);
}
