/*
 * Draws one FrameData per Execute() call into offscreen targets with OpenGL; Present() copies the
 * result to the window and ReadPixels() reads it back. Init() must succeed first: it checks the
 * context, adapts the settings to a software renderer and makes the fixed programs and buffers. In
 * a frame the shadow map comes first, then the cameras (depth pre-pass, opaque items, sky,
 * transparent items), then upscaling and edge smoothing, and last the interface. Items get their
 * shader from ProgramFor(), which compiles variants on first use. GL state carries over from pass
 * to pass, so the order matters.
 */
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/app/DeviceInfo.h"
#include "engine/core/Debug.h"
#include "engine/render/Cubemap.h"
#include "engine/render/GlResources.h"
#include "engine/render/GlCanvas.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// Shader sources live in engine/render/shaders; each file is one raw string literal.
const char* kCommon =
#include "engine/render/shaders/Common.glsl"
    ;
const char* kLitVert =
#include "engine/render/shaders/Lit.vert"
    ;
const char* kLitFrag =
#include "engine/render/shaders/Lit.frag"
    ;
const char* kCarPaintFrag =
#include "engine/render/shaders/CarPaint.frag"
    ;
const char* kUnlitFrag =
#include "engine/render/shaders/Unlit.frag"
    ;
const char* kSkyVert =
#include "engine/render/shaders/Sky.vert"
    ;
const char* kSkyFrag =
#include "engine/render/shaders/Sky.frag"
    ;
const char* kShadowVert =
#include "engine/render/shaders/Shadow.vert"
    ;
const char* kShadowFrag =
#include "engine/render/shaders/Shadow.frag"
    ;
const char* kPostVert =
#include "engine/render/shaders/Post.vert"
    ;
const char* kEdgeSmoothFrag =
#include "engine/render/shaders/EdgeSmooth.frag"
    ;


// The display's transfer curve, as the shaders' ToLinear / ToDisplay use it (Common.glsl).
constexpr float kDisplayGamma = 2.f;

// Rasterisers that run on the CPU.
bool IsSoftwareRenderer(const std::string& renderer) {
  // The driver's string holds more than the bare name, so a substring is looked for. The match is
  // case-sensitive.
  for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "swrast"}) {
    if (renderer.find(name) != std::string::npos) return true;
  }
  return false;
}

// Raster threads of a software renderer: LP_NUM_THREADS when set (0 rasterises on the
// calling thread: one), else one per processor, as llvmpipe starts them (at most 32).
int SoftwareRasterThreads() {
  if (const char* env = std::getenv("LP_NUM_THREADS"); env && *env) {
    char* end = nullptr;
    const long n = std::strtol(env, &end, 10);
    // Text that is not wholly a number, or is negative, is ignored and the processor count
    // decides. "0" becomes 1 and "64" becomes 32.
    if (end && *end == '\0' && n >= 0) return static_cast<int>(std::clamp(n, 1L, 32L));
  }
  // hardware_concurrency() may return 0 when the count is unknown; the lower bound turns that into
  // 1.
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 32u));
}

// The internal resolution of the 3D scene on a software renderer, by its raster threads.
// Pixels are what cost there; the interface keeps full size. From frame times of the City's
// benchmark drive at 1280 x 720: the smallest cut that brings each thread count nearest
// 60 frames per second.
float SoftwareRenderScale(int threads) {
  if (threads >= 8) return 1.f;
  // At 1280 x 720 this gives 960 x 540, about 56 % of the pixels; the 0.5 below gives 640 x 360, a
  // quarter of them.
  if (threads >= 4) return 0.75f;
  return 0.5f;
}

// The values index programs_, and Count is its size. DrawSky() picks SkySingle when one cube map
// is enough.
enum class Prog { Sky, SkySingle, Shadow, EdgeSmooth, Count };

// The surface shaders and the features compiled into one program of them. Each feature is
// a define rather than a uniform switch, so a draw pays only for what it uses.
enum class Surface { Lit, LitCutout, CarPaint, Unlit, UnlitCutout, Count };
// One combination of surface and features: ProgramFor() fills it in and SurfaceProgram() compiles
// it. The defaults are the plain variant that BuildPrograms() compiles at start.
struct SurfaceVariant {
  Surface surface = Surface::Lit;
  int fogMode = -1;  // -1 none, else FogMode
  bool shadows = false, pointLights = false, specular = false, envMap = false;
  int shadowTaps = 4;  // 1, 4 or 9 percentage-closer taps

  // Gives each field its own bits, so two different variants cannot share a program: the surface
  // in bits 0 to 3, fogMode + 1 in 4 to 7, the four flags in 8 to 11, the taps from 12 up. Lit
  // with fog mode 2, shadows and 4 taps is 0 + 48 + 256 + 16384 = 16688. A new field needs bits
  // here as well as a define below.
  std::uint32_t Key() const {
    return static_cast<std::uint32_t>(surface) | static_cast<std::uint32_t>(fogMode + 1) << 4 |
           (shadows ? 1u : 0u) << 8 | (pointLights ? 1u : 0u) << 9 | (specular ? 1u : 0u) << 10 |
           (envMap ? 1u : 0u) << 11 | static_cast<std::uint32_t>(shadowTaps) << 12;
  }
  std::string Defines() const {
    std::string d;
    const char* fog[] = {"#define FOG_LINEAR 1\n", "#define FOG_EXP 1\n", "#define FOG_EXP2 1\n"};
    // A mode outside 0 to 2 adds no define, so -1 compiles a program without fog.
    if (fogMode >= 0 && fogMode <= 2) d += fog[fogMode];
    if (shadows) d += "#define SHADOWS 1\n";
    if (pointLights) d += "#define POINT_LIGHTS 1\n";
    if (specular) d += "#define SPECULAR 1\n";
    if (envMap) d += "#define ENV_MAP 1\n";
    d += "#define SHADOW_TAPS " + std::to_string(shadowTaps) + "\n";
    // A cut-out surface shares its fragment source with the plain one; this define is what sets
    // them apart.
    if (surface == Surface::LitCutout || surface == Surface::UnlitCutout) d += "#define ALPHA_TEST 1\n";
    return d;
  }
};

// The frame is drawn into these, then shown in the window (and read back for screenshots).
// Without multisampling the 3D scene may be smoothed from sceneColor into postColor, and
// the interface is drawn over that.
struct Targets {
  int width = 0, height = 0, samples = 0;
  int requested = 0;  // samples the frame asked for (the driver may offer fewer)
  gl::FramebufferHandle sceneFbo;     // drawn into
  gl::RenderbufferHandle sceneDepth;
  gl::RenderbufferHandle sceneColorMsaa;  // when samples > 0
  gl::TextureHandle sceneColor;           // when samples == 0
  gl::FramebufferHandle resolveFbo;  // single-sample copy (when samples > 0)
  gl::TextureHandle resolveColor;
  gl::FramebufferHandle postFbo;  // smoothed copy (when samples == 0)
  gl::TextureHandle postColor;
  // The screen cameras' lower-resolution picture (when scale < 1), copied up into sceneFbo.
  float scale = 1.f;
  int lowWidth = 0, lowHeight = 0;
  gl::FramebufferHandle lowFbo;
  gl::RenderbufferHandle lowColor, lowDepth;
  // Where cameras without a target of their own draw. It falls back to the full-size framebuffer
  // when there is no low one, also when making the low one failed.
  GLuint screenFbo() const { return lowFbo ? lowFbo.get() : sceneFbo.get(); }
};

// The internal resolution's fraction in use: RenderSettings::renderScale, clamped; full
// size with multi-sampling (a multi-sampled picture resolves only at its own size).
float SceneScale(int samples) {
  if (samples > 1) return 1.f;
  const float s = RenderSettings::renderScale;
  // Written as a negated test so that NaN gives full size too.
  if (!(s < 1.f)) return 1.f;
  return std::max(s, RenderSettings::kLowestRenderScale);
}

class GlBackend final : public RenderBackend {
 public:
  // Only a reference is kept, so the window must outlive the backend.
  explicit GlBackend(Window& window) : window_(window) {}
  ~GlBackend() override;
  GlBackend(const GlBackend&) = delete;
  GlBackend& operator=(const GlBackend&) = delete;
  bool Init();
  bool hasGL() const override { return true; }
  void Execute(const FrameData& frame, int& uploads) override;
  void Finish() override { glFinish(); }
  bool ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height) override;
  void Present() override;

 private:
  bool BuildPrograms();
  void MakeTargets(int width, int height, int samples);
  void MakeLowTargets(float scale);
  void CopyLowUp();
  void MakeShadowMap(int size);
  void MakeStreamBuffers();
  void MakeSkyCube();
  void DrawShadowPass(const FrameData& frame, int& uploads);
  void DrawPrepass(const CameraPass& pass, int& uploads);
  void DrawCamera(const FrameData& frame, const CameraPass& pass, std::uint64_t stamp, int& uploads);
  void DrawItems(const FrameData& frame, const CameraPass& pass, const std::vector<DrawItem>& items,
                 std::uint64_t stamp, bool blended, int& uploads);
  void DrawSky(const CameraPass& pass, const Material& sky, int& uploads);
  void SmoothEdges();
  GLuint FinalFbo() const;
  gl::Program& ProgramFor(const FrameData& frame, const DrawItem& item);
  gl::Program& SurfaceProgram(const SurfaceVariant& v);
  void SetPassUniforms(gl::Program& p, const FrameData& frame, const CameraPass& pass);
  void SetMaterialUniforms(gl::Program& p, const Material& m, int& uploads);
  void BindTexture(GLenum unit, const Texture2D* tex, int& uploads);
  void BindCubemap(GLenum unit, const Cubemap* cube, int& uploads);
  void DrawMesh(const DrawItem& item, int& uploads);

  // The GL objects below are freed by their handles while the context still lives; the
  // destructor closes the generation after them.
  struct GenerationGuard {
    ~GenerationGuard() { gl::BumpContextGeneration(); }
  };

  Window& window_;
  // Must stay declared before the GL handles: members are destroyed in reverse order, so its
  // destructor runs after theirs.
  GenerationGuard generation_;
  Targets targets_;
  gl::Program programs_[static_cast<int>(Prog::Count)];
  // Keyed by SurfaceVariant::Key(). The programs sit behind pointers, so the references that
  // SurfaceProgram() returns stay valid while the map grows.
  std::unordered_map<std::uint32_t, std::unique_ptr<gl::Program>> surfaces_;  // built on first use
  gl::FramebufferHandle shadowFbo_;
  gl::TextureHandle shadowTex_;
  int shadowSize_ = 0;
  gl::VertexArrayHandle skyVao_;
  gl::BufferHandle skyVbo_, skyEbo_;
  gl::VertexArrayHandle streamVao_;
  gl::BufferHandle streamVbo_, streamEbo_;
  GlCanvas canvas_;
  // Raised once for each camera pass, not once a frame; DrawItems() compares it with the stamp
  // kept in a program.
  std::uint64_t stamp_ = 0;
  // False until Execute() has filled the current targets. MakeTargets() clears it, so Present()
  // and ReadPixels() do not use a picture that was not drawn yet.
  bool haveFrame_ = false;
  bool smoothed_ = false;  // the last frame went through the edge smoothing pass
  bool software_ = false;  // a rasteriser on the CPU: the lowest tier
  int errorsLogged_ = 0;
};

GlBackend::~GlBackend() = default;  // handles first, then the generation guard

bool GlBackend::Init() {
  gl::BumpContextGeneration();
  // epoxy gives the version as major * 10 + minor, so GL 3.3 is 33.
  if (epoxy_gl_version() < 33) {
    Debug::LogError("GlBackend: the context has GL " + std::to_string(epoxy_gl_version()) + ", 3.3 is needed");
    return false;
  }
  const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  Debug::Log("GlBackend: " + renderer + ", GL " + reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  if (IsSoftwareRenderer(renderer)) {
    // Every pixel costs CPU time here: no multisampling (the post-process smooths the
    // edges), four shadow taps, and the big occluders' depth first so hidden pixels are
    // not shaded.
    software_ = true;
    DeviceInfo::ReportSoftwareRenderer(true);
    DeviceInfo::SetAntiAliasing(0);
    RenderSettings::occluderPrepass = true;
    const int threads = SoftwareRasterThreads();
    RenderSettings::renderScale = SoftwareRenderScale(threads);
    Debug::Log("GlBackend: software renderer; lowest graphics tier (edge smoothing pass instead of multisampling, "
               "4 shadow taps, occluder depth pre-pass; " + std::to_string(threads) + " raster threads: the 3D scene at " +
               std::to_string(static_cast<int>(std::lround(RenderSettings::renderScale * 100.f))) + " %)");
  }
  if (!BuildPrograms()) return false;
  // Only a starting size: DrawShadowPass() makes the map again when a frame asks for another
  // resolution.
  MakeShadowMap(1024);
  MakeSkyCube();
  MakeStreamBuffers();
  if (!canvas_.Init()) return false;
  glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
  glFrontFace(GL_CW);  // the engine's front faces wind clockwise on screen
  GLint memKb = 0;
  if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) glGetIntegerv(0x9048, &memKb);
  // memKb stays 0 without the extension, and then nothing is reported. A reading of 4194304 is
  // passed on as 4096.
  if (memKb > 0) DeviceInfo::ReportDriverGraphicsMemory(memKb / 1024);
  // Start-up makes every fixed resource: an error here leaves the renderer without one.
  return gl::CheckErrors("while starting the renderer; no GL renderer");
}

void GlBackend::MakeStreamBuffers() {
  streamVao_ = gl::NewVertexArray();
  streamVbo_ = gl::NewBuffer();
  streamEbo_ = gl::NewBuffer();
  // A vertex array records the element buffer bound to it, and its attribute pointers record the
  // array buffer bound when they are set. So both buffers are bound before SetupVertexLayout(),
  // and the array is unbound last so that later bindings do not alter it. DrawMesh() relies on
  // this for transient meshes.
  glBindVertexArray(streamVao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, streamVbo_.get());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamEbo_.get());
  gl::SetupVertexLayout();
  glBindVertexArray(0);
}

// Stops at the first program that does not build, which makes Init() and then CreateGL() fail.
// Variants with more features are compiled while drawing, where a failure only skips their draws.
bool GlBackend::BuildPrograms() {
  const std::string kVersion = gl::ShaderPrelude();
  struct Def { Prog p; const char* name; std::string vs, fs; };
  Def defs[] = {
      {Prog::Sky, "Sky", kVersion + kSkyVert, kVersion + kSkyFrag},
      {Prog::SkySingle, "Sky (one map)", kVersion + kSkyVert, kVersion + "#define SKY_SINGLE 1\n" + kSkyFrag},
      {Prog::Shadow, "Shadow", kVersion + kShadowVert, kVersion + kShadowFrag},
      {Prog::EdgeSmooth, "Edge smoothing", kVersion + kPostVert, kVersion + kEdgeSmoothFrag},
  };
  for (auto& d : defs) {
    if (!programs_[static_cast<int>(d.p)].Build(d.name, d.vs, d.fs)) return false;
  }
  // A program keeps its sampler values, so setting them once is enough. Units 2 and 3 are the ones
  // DrawSky() passes to BindCubemap().
  for (auto p : {Prog::Sky, Prog::SkySingle}) {
    auto& sky = programs_[static_cast<int>(p)];
    sky.Use();
    glUniform1i(sky.Loc("u_CubeDay"), 2);
    glUniform1i(sky.Loc("u_CubeNight"), 3);
  }
  auto& smooth = programs_[static_cast<int>(Prog::EdgeSmooth)];
  smooth.Use();
  glUniform1i(smooth.Loc("u_Scene"), 0);
  glUseProgram(0);
  // The plain surface shaders are built now so a broken shader fails at start, not mid-drive.
  for (auto surface : {Surface::Lit, Surface::LitCutout, Surface::CarPaint, Surface::Unlit, Surface::UnlitCutout}) {
    SurfaceVariant v;
    v.surface = surface;
    // A surface that did not build comes back as a program with id 0.
    if (!SurfaceProgram(v).id()) return false;
  }
  return true;
}

// Returns the cached program for the variant or builds it. A failed build is cached as well, as an
// empty program, so the same broken variant is not compiled again at every draw.
gl::Program& GlBackend::SurfaceProgram(const SurfaceVariant& v) {
  auto& slot = surfaces_[v.Key()];
  if (slot) return *slot;
  // Both tables are indexed by Surface and must keep the enum's order: CarPaint is 2 and finds its
  // entry at index 2 in each.
  static const char* kNames[] = {"Lit", "Lit (cut-out)", "CarPaint", "Unlit", "Unlit (cut-out)"};
  static const char* kFrags[] = {kLitFrag, kLitFrag, kCarPaintFrag, kUnlitFrag, kUnlitFrag};
  const int i = static_cast<int>(v.surface);
  // The defines stand before kCommon and the surface's own source because the preprocessor sees
  // only what came earlier. The vertex shader gets none of them, so it is the same for every
  // variant.
  const std::string prelude = std::string(gl::ShaderPrelude()) + v.Defines() + kCommon;
  slot = std::make_unique<gl::Program>();
  if (!slot->Build(kNames[i], std::string(gl::ShaderPrelude()) + kLitVert, prelude + kFrags[i])) {
    slot = std::make_unique<gl::Program>();  // id 0: its draws are skipped; the error is logged
    return *slot;
  }
  // Fixed texture units: 0 main texture, 1 shadow map, 2 and 3 cube maps.
  slot->Use();
  glUniform1i(slot->Loc("u_MainTex"), 0);
  glUniform1i(slot->Loc("u_ShadowMap"), 1);
  glUniform1i(slot->Loc("u_CubemapD"), 2);
  return *slot;
}

void GlBackend::MakeShadowMap(int size) {
  shadowSize_ = size;
  shadowTex_ = gl::NewTexture();
  glBindTexture(GL_TEXTURE_2D, shadowTex_.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling now returns the result of a depth comparison instead of the depth: lit where the
  // reference is less than or equal to the stored value. With linear filtering the results of
  // neighbouring texels are blended, which softens the edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  shadowFbo_ = gl::NewFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_.get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_.get(), 0);
  // There is no colour attachment, so drawing to and reading from colour buffers is switched off;
  // otherwise a driver may call the framebuffer incomplete.
  glDrawBuffers(0, nullptr);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Debug::LogError("GlBackend: shadow map framebuffer incomplete; shadows off");
    // Execute() and ProgramFor() both test this handle, so resetting it stops the shadow pass and
    // selects variants without shadows.
    shadowFbo_.reset();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlBackend::MakeSkyCube() {
  // Eight corners at plus and minus 1 are shared by 12 triangles, which makes the 36 indices
  // DrawSky() asks for. Culling is off there, so the winding has no effect.
  const float v[] = {-1, -1, -1, 1, -1, -1, 1, 1, -1, -1, 1, -1, -1, -1, 1, 1, -1, 1, 1, 1, 1, -1, 1, 1};
  const std::uint16_t idx[] = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1,
                               3, 2, 6, 3, 6, 7, 0, 3, 7, 0, 7, 4, 1, 5, 6, 1, 6, 2};
  skyVao_ = gl::NewVertexArray();
  glBindVertexArray(skyVao_.get());
  skyVbo_ = gl::NewBuffer();
  glBindBuffer(GL_ARRAY_BUFFER, skyVbo_.get());
  glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STATIC_DRAW);
  skyEbo_ = gl::NewBuffer();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, skyEbo_.get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof idx, idx, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 12, nullptr);
  glBindVertexArray(0);
}

// A colour texture of the target's size that is sampled without mipmaps.
gl::TextureHandle NewColorTexture(int width, int height) {
  gl::TextureHandle t = gl::NewTexture();
  glBindTexture(GL_TEXTURE_2D, t.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // GL's default minifying filter needs mipmaps. This texture has none and would count as
  // incomplete if the filter were left alone.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

// The sample count the driver gives for a request, with a log line when it gives fewer.
int OfferedSamples(int requested) {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  int samples = std::min(requested, static_cast<int>(maxSamples));
  // One sample is no multisampling, so 1 becomes 0 and the single-sample path is taken. A request
  // of 8 with a maximum of 4 gives 4 and a warning; a request of 0 gives 0 and logs nothing.
  if (samples == 1) samples = 0;
  if (samples < requested) {
    Debug::LogWarning("GlBackend: " + std::to_string(requested) + "x multisampling asked for, the driver offers " +
                      (samples > 0 ? std::to_string(samples) + "x; using " + std::to_string(samples) + "x"
                                   : std::string("none; edges are smoothed by the post-process instead")));
  } else if (samples > 0) {
    Debug::Log("GlBackend: " + std::to_string(samples) + "x multisampling");
  }
  return samples;
}

// Replaces the whole set of frame targets. With samples, the scene goes into renderbuffers and
// gets a texture to resolve into; without, its colour is a texture that SmoothEdges() can sample,
// and the post target is made beside it.
void GlBackend::MakeTargets(int width, int height, int requested) {
  const bool sameRequest = requested == targets_.requested;
  // Must be read before targets_ is reset. A mere resize keeps the sample count found earlier, so
  // the driver is not asked again and the log line is not repeated.
  const int samples = sameRequest ? targets_.samples : OfferedSamples(requested);
  // Drops the old handles, the low-resolution ones included, and puts the scale back to 1.
  // Execute() then sees that a lower SceneScale() differs and makes the low targets again at the
  // new size.
  targets_ = Targets{};
  targets_.width = width;
  targets_.height = height;
  targets_.samples = samples;
  targets_.requested = requested;
  targets_.sceneFbo = gl::NewFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, targets_.sceneFbo.get());
  targets_.sceneDepth = gl::NewRenderbuffer();
  glBindRenderbuffer(GL_RENDERBUFFER, targets_.sceneDepth.get());
  if (samples > 0) {
    // Depth and colour need the same number of samples, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    targets_.sceneColorMsaa = gl::NewRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, targets_.sceneColorMsaa.get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, targets_.sceneColorMsaa.get());
  } else {
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    targets_.sceneColor = NewColorTexture(width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, targets_.sceneColor.get(), 0);
  }
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, targets_.sceneDepth.get());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Debug::LogError("GlBackend: scene framebuffer " + std::to_string(width) + "x" + std::to_string(height) +
                    " incomplete");
  }
  if (samples > 0) {
    targets_.resolveFbo = gl::NewFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, targets_.resolveFbo.get());
    targets_.resolveColor = NewColorTexture(width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, targets_.resolveColor.get(), 0);
  } else {
    targets_.postFbo = gl::NewFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, targets_.postFbo.get());
    targets_.postColor = NewColorTexture(width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, targets_.postColor.get(), 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  haveFrame_ = false;
}

void GlBackend::MakeLowTargets(float scale) {
  // Noted even if the framebuffer fails below, so Execute() does not try again in every frame.
  targets_.scale = scale;
  targets_.lowFbo.reset();
  targets_.lowColor.reset();
  targets_.lowDepth.reset();
  if (scale >= 1.f) return;
  // A width of 1281 at 0.75 is 960.75 and becomes 961. The floor of 1 keeps a tiny frame from
  // asking for an empty buffer.
  const int w = std::max(1, static_cast<int>(std::lround(targets_.width * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(targets_.height * scale)));
  targets_.lowWidth = w;
  targets_.lowHeight = h;
  targets_.lowFbo = gl::NewFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, targets_.lowFbo.get());
  // Renderbuffers are enough, as CopyLowUp() blits this picture and no shader samples it.
  targets_.lowColor = gl::NewRenderbuffer();
  glBindRenderbuffer(GL_RENDERBUFFER, targets_.lowColor.get());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, targets_.lowColor.get());
  targets_.lowDepth = gl::NewRenderbuffer();
  glBindRenderbuffer(GL_RENDERBUFFER, targets_.lowDepth.get());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, targets_.lowDepth.get());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Debug::LogError("GlBackend: scene framebuffer " + std::to_string(w) + "x" + std::to_string(h) +
                    " incomplete; drawing at full resolution");
    // screenFbo() now returns the full-size framebuffer, and DrawCamera() uses a scale of 1 to
    // match.
    targets_.lowFbo.reset();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The screen cameras' picture, scaled up to the frame's size with linear filtering.
void GlBackend::CopyLowUp() {
  // The scissor test clips blits as well, and the last camera left its own rectangle set; with the
  // test on, only that part would be copied.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.lowFbo.get());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets_.sceneFbo.get());
  // A blit that changes the size needs single-sample buffers, which holds because SceneScale()
  // returns 1 with multisampling. Only colour is copied, so the scene's depth buffer does not
  // receive the cameras' depth.
  glBlitFramebuffer(0, 0, targets_.lowWidth, targets_.lowHeight, 0, 0, targets_.width, targets_.height,
                    GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void GlBackend::Execute(const FrameData& frame, int& uploads) {
  // A frame size of 0 becomes 1, so that the targets have storage to attach.
  int w = std::max(frame.width, 1), h = std::max(frame.height, 1);
  // msaa is compared with the number asked for, not the number obtained. Otherwise a driver that
  // gives 4 samples for 8 would cause new targets in every frame.
  if (w != targets_.width || h != targets_.height || frame.msaa != targets_.requested) MakeTargets(w, h, frame.msaa);
  // Comes after MakeTargets(), which resets the scale and supplies the size to scale down from.
  if (SceneScale(targets_.samples) != targets_.scale) MakeLowTargets(SceneScale(targets_.samples));
  glBindVertexArray(0);
  if (frame.shadow.enabled && shadowFbo_) DrawShadowPass(frame, uploads);
  glBindFramebuffer(GL_FRAMEBUFFER, targets_.sceneFbo.get());
  // glClear obeys the scissor rectangle but not the viewport, so this test is what keeps a
  // camera's clear inside its own part of the picture.
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, w, h);
  const bool screenCamera =
      std::any_of(frame.cameras.begin(), frame.cameras.end(), [](const CameraPass& p) { return !p.target; });
  // Without a screen camera no pass clears the frame, and the interface would be drawn over what
  // the buffer held before.
  if (!screenCamera) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // A new stamp for each pass makes the programs take that camera's uniforms again.
  for (const auto& pass : frame.cameras) DrawCamera(frame, pass, ++stamp_, uploads);
  if (targets_.lowFbo && screenCamera) CopyLowUp();
  glBindFramebuffer(GL_FRAMEBUFFER, targets_.sceneFbo.get());
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, w, h);
  // Smoothing samples sceneColor, which exists only without multisampling. The result is stored
  // because FinalFbo() asks for it later.
  smoothed_ = frame.edgeSmoothing && targets_.samples == 0 && screenCamera;
  if (smoothed_) SmoothEdges();
  glBindFramebuffer(GL_FRAMEBUFFER, smoothed_ ? targets_.postFbo.get() : targets_.sceneFbo.get());
  // The interface comes after upscaling and smoothing, so its text is neither enlarged nor
  // blurred. The overlay is drawn last and lies on top.
  canvas_.Draw(frame.canvas, w, h, uploads);
  canvas_.Draw(frame.overlay, w, h, uploads);
  // Resolved after the interface so that the copy contains it too. A multisampled blit must not
  // change the size, hence the equal rectangles.
  if (targets_.samples > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.sceneFbo.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets_.resolveFbo.get());
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindVertexArray(0);
  haveFrame_ = true;
  // A broken draw repeats every frame: the first few frames that have errors say so.
  if (errorsLogged_ < 5) {
    const std::string where = "in frame " + std::to_string(stamp_);
    if (!gl::CheckErrors(where.c_str())) ++errorsLogged_;
  } else {
    // After five frames with errors the queue is only emptied, so that old errors do not turn up
    // in a later check.
    while (glGetError() != GL_NO_ERROR) {}
  }
}

// The buffer with the finished picture: the resolved copy with multisampling, else the post target
// if the last frame was smoothed, else the scene itself.
GLuint GlBackend::FinalFbo() const {
  if (targets_.samples > 0) return targets_.resolveFbo.get();
  return smoothed_ ? targets_.postFbo.get() : targets_.sceneFbo.get();
}

// The scene's colour through the edge smoothing shader into the post target: one triangle
// over the whole frame, no depth, no blending.
void GlBackend::SmoothEdges() {
  // Reads the scene's texture and writes to another framebuffer, because sampling the texture
  // being drawn into is undefined in GL. The viewport set by Execute() still covers the whole
  // frame.
  glBindFramebuffer(GL_FRAMEBUFFER, targets_.postFbo.get());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  auto& p = programs_[static_cast<int>(Prog::EdgeSmooth)];
  p.Use();
  glUniform2f(p.Loc("u_Texel"), 1.f / static_cast<float>(targets_.width), 1.f / static_cast<float>(targets_.height));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, targets_.sceneColor.get());
  // A core profile needs a vertex array bound for a draw, and the stream one serves here.
  glBindVertexArray(streamVao_.get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
}

void GlBackend::Present() {
  if (!haveFrame_) return;
  int ww = window_.width(), wh = window_.height();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, FinalFbo());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The window may differ in size from the frame, so the picture is stretched to fit it.
  glBlitFramebuffer(0, 0, targets_.width, targets_.height, 0, 0, ww, wh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  window_.SwapBuffers();
}

bool GlBackend::ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height) {
  // Without a finished frame the outputs are left as they were.
  if (!haveFrame_) return false;
  width = targets_.width;
  height = targets_.height;
  std::vector<unsigned char> raw(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, FinalFbo());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL rows start at the bottom; images start at the top.
  rgba.resize(raw.size());
  size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    // With a height of 3, image row 0 comes from GL row 2, row 1 stays in place and row 2 comes
    // from GL row 0.
    std::copy_n(&raw[static_cast<size_t>(height - 1 - y) * row], row, &rgba[static_cast<size_t>(y) * row]);
  }
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // a screenshot is opaque
  return true;
}

void GlBackend::DrawShadowPass(const FrameData& frame, int& uploads) {
  if (frame.shadow.resolution != shadowSize_) MakeShadowMap(frame.shadow.resolution);
  // Making the new map may have failed just above, which leaves no framebuffer to draw into.
  if (!shadowFbo_) return;
  glBindTexture(GL_TEXTURE_2D, shadowTex_.get());
  GLint filter = frame.shadow.soft ? GL_LINEAR : GL_NEAREST;  // hard shadows: one texel, no blending
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_.get());
  glViewport(0, 0, shadowSize_, shadowSize_);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  // Clears the whole map only because depth writing was switched on and the scissor test off
  // beforehand; each of them would limit the clear.
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_CULL_FACE);  // open meshes (planes, signs) cast from both sides
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth slightly away from the light, which keeps lit surfaces from shadowing
  // themselves. It is switched off after the loop so that the cameras' depth is not shifted.
  glPolygonOffset(2.f, 4.f);
  auto& p = programs_[static_cast<int>(Prog::Shadow)];
  p.Use();
  glUniformMatrix4fv(p.Loc("u_LightViewProj"), 1, GL_FALSE, glm::value_ptr(frame.shadow.lightViewProjection));
  GLint model = p.Loc("u_Model");
  for (const auto& item : frame.shadow.casters) {
    glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item.model));
    DrawMesh(item, uploads);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlBackend::DrawCamera(const FrameData& frame, const CameraPass& pass, std::uint64_t stamp, int& uploads) {
  if (pass.target) {
    gl::GlRenderTarget* target = gl::PrepareTarget(*pass.target);
    if (!target) return;  // logged when it was made
    glBindFramebuffer(GL_FRAMEBUFFER, target->fbo.get());
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, targets_.screenFbo());
  }
  // A camera with its own target draws at its own pixel size; only screen cameras shrink, and only
  // while the low framebuffer exists.
  const float s = pass.target || !targets_.lowFbo ? 1.f : targets_.scale;
  auto x = static_cast<GLint>(pass.pixelRect.x * s), y = static_cast<GLint>(pass.pixelRect.y * s);
  // Adding 0.5 rounds the size as MakeLowTargets() does: 1281 at 0.75 becomes 961 in both, so a
  // full-width camera leaves no bare column.
  auto w = static_cast<GLsizei>(pass.pixelRect.width * s + 0.5f);
  auto h = static_cast<GLsizei>(pass.pixelRect.height * s + 0.5f);
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  // A depth clear has no effect while depth writing is off.
  glDepthMask(GL_TRUE);
  GLbitfield clear = 0;
  // A skybox camera clears its colour too, so the background shows if it has no sky material. With
  // flags other than the three tested here, the picture of the earlier cameras stays.
  if (pass.clearFlags == CameraClearFlags::Skybox || pass.clearFlags == CameraClearFlags::SolidColor) {
    vec4 c = pass.background;
    glClearColor(c.x, c.y, c.z, 1.f);
    clear |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
  } else if (pass.clearFlags == CameraClearFlags::Depth) {
    clear |= GL_DEPTH_BUFFER_BIT;
  }
  if (clear) glClear(clear);
  glEnable(GL_DEPTH_TEST);
  // Less-or-equal, not less: a surface whose depth the pre-pass already laid down must still pass
  // when its colour is drawn.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  if (!pass.prepass.empty()) DrawPrepass(pass, uploads);
  DrawItems(frame, pass, pass.opaque, stamp, false, uploads);
  // Drawn after the opaque items, so the depth test can reject sky pixels they cover, and before
  // the transparent ones, which blend over it.
  if (pass.sky) DrawSky(pass, *pass.sky, uploads);
  glEnable(GL_BLEND);
  // Transparent items are tested against the depth but do not write it, so a near one does not cut
  // out another drawn after it.
  glDepthMask(GL_FALSE);
  DrawItems(frame, pass, pass.transparent, stamp, true, uploads);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// "_Cull": 0 draws both sides, 1 hides front faces, 2 (the default) hides back faces.
void ApplyCull(const Material& m) {
  // Any value other than 0 and 1 acts like 2.
  int mode = m.HasProperty("_Cull") ? m.GetInt("_Cull") : 2;
  if (mode == 0) {
    glDisable(GL_CULL_FACE);
    return;
  }
  glEnable(GL_CULL_FACE);
  glCullFace(mode == 1 ? GL_FRONT : GL_BACK);
}

// Depth only: the colour pass then shades each pixel the occluders cover once (its depth
// test is less-or-equal, so the surface that laid the depth passes).
void GlBackend::DrawPrepass(const CameraPass& pass, int& uploads) {
  // Borrows the shadow program and gives it the camera's matrix in place of the light's.
  // SetPassUniforms() sends the same product, so the colour pass can arrive at equal depths.
  auto& p = programs_[static_cast<int>(Prog::Shadow)];
  p.Use();
  glm::mat4 vp = pass.projection * pass.view;
  glUniformMatrix4fv(p.Loc("u_LightViewProj"), 1, GL_FALSE, glm::value_ptr(vp));
  GLint model = p.Loc("u_Model");
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  for (const auto& item : pass.prepass) {
    ApplyCull(*item.material);
    glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item.model));
    DrawMesh(item, uploads);
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // ApplyCull() left the culling of the last occluder, so the camera's default is put back.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
}

// Draws the items in the order given and skips state that is already set: the program while it
// stays the same, the pass uniforms while the stamp matches, the material while both id and
// version match. It starts with no current program because something else, such as the sky, may
// have run before.
void GlBackend::DrawItems(const FrameData& frame, const CameraPass& pass, const std::vector<DrawItem>& items,
                          std::uint64_t stamp, bool blended, int& uploads) {
  gl::Program* current = nullptr;
  for (const auto& item : items) {
    gl::Program& p = ProgramFor(frame, item);
    if (!p.id()) continue;  // the variant did not build (logged once when it failed)
    if (&p != current) {
      current = &p;
      p.Use();
      if (p.frameStamp != stamp) {
        SetPassUniforms(p, frame, pass);
        p.frameStamp = stamp;
      }
      p.lastMaterial = 0;  // another program may have bound other textures meanwhile
    }
    if (p.lastMaterial != item.material->id() || p.lastMaterialVersion != item.material->version()) {
      SetMaterialUniforms(p, *item.material, uploads);
      p.lastMaterial = item.material->id();
      p.lastMaterialVersion = item.material->version();
    }
    if (blended) {
      bool additive = item.material->shaderKind() == ShaderKind::Additive;
      // With a source alpha of 0.5, additive adds half the source to the whole background; the
      // other mode keeps only half of the background.
      glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }
    ApplyCull(*item.material);
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly: a
    // scale of 2 along x multiplies a normal's x by 0.5.
    glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(p.Loc("u_Model"), 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(p.Loc("u_NormalMatrix"), 1, GL_FALSE, glm::value_ptr(normal));
    DrawMesh(item, uploads);
  }
}

// A transient mesh is sent again for each draw through the shared stream buffers and is not
// counted in uploads. Other meshes are drawn from the GL buffers that gl::Prepare() returns.
void GlBackend::DrawMesh(const DrawItem& item, int& uploads) {
  const Mesh& mesh = *item.mesh;
  if (item.transient) {
    std::vector<gl::Vertex> verts;
    gl::FillVertices(mesh, verts);
    const auto& idx = mesh.GetTriangles(item.submesh);
    glBindVertexArray(streamVao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_.get());
    // glBufferData gives the buffer new storage, so draws issued earlier from it keep their own
    // data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(gl::Vertex)), verts.data(),
                 GL_STREAM_DRAW);
    // No bind is needed here, as the stream vertex array already holds the element buffer. An
    // index takes 4 bytes, which fits GL_UNSIGNED_INT below.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(idx.size()), GL_UNSIGNED_INT, nullptr);
    return;
  }
  gl::GlMesh* gm = gl::Prepare(mesh, uploads);
  // A submesh number past the end draws nothing.
  if (item.submesh >= static_cast<int>(gm->submeshes.size())) return;
  auto [first, count] = gm->submeshes[static_cast<size_t>(item.submesh)];
  glBindVertexArray(gm->vao.get());
  // GL wants the start in bytes: a first index of 300 becomes an offset of 1200.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<uintptr_t>(first) * 4));
}

// Turns an item's material and the frame's state into the variant with just the features it needs.
// Unlit surfaces skip the lighting block and keep its defaults, so they differ only in surface and
// fog and share few programs.
gl::Program& GlBackend::ProgramFor(const FrameData& frame, const DrawItem& item) {
  const Material& m = *item.material;
  const bool cutout = m.GetFloat("_Cutoff") > 0.f;
  SurfaceVariant v;
  switch (m.shaderKind()) {
    case ShaderKind::CarPaint: v.surface = Surface::CarPaint; break;
    case ShaderKind::MiniMapCircle: v.surface = Surface::UnlitCutout; break;
    case ShaderKind::Unlit:
    case ShaderKind::Transparent:
    case ShaderKind::Additive: v.surface = cutout ? Surface::UnlitCutout : Surface::Unlit; break;
    default: v.surface = cutout ? Surface::LitCutout : Surface::Lit; break;
  }
  const bool unlit = v.surface == Surface::Unlit || v.surface == Surface::UnlitCutout;
  // Lit surfaces follow the frame's fog; an unlit one takes it only when its _Fog is above 0.5.
  const bool fog = frame.fog && (!unlit || m.GetFloat("_Fog") > 0.5f);
  v.fogMode = fog ? std::clamp(frame.fogMode, 0, 2) : -1;
  if (!unlit) {
    v.shadows = frame.shadow.enabled && shadowFbo_ && item.receiveShadows;
    const int taps = RenderSettings::shadowFilterTaps;
    // A setting other than 1, 4 or 9 leaves the choice to the renderer: 5 gives 4 taps on a
    // software renderer and 9 on others.
    v.shadowTaps = taps == 1 || taps == 4 || taps == 9 ? taps : (software_ ? 4 : 9);
    v.pointLights = frame.pointLights > 0;
    v.specular = v.surface == Surface::CarPaint || m.GetFloat("_Glossiness") > 0.f;
    // Without a cube map the feature is left out, so the shader is not compiled to reflect one
    // that is not bound.
    v.envMap = v.surface == Surface::CarPaint && m.GetCubemap("_CubemapD") != nullptr;
  }
  return SurfaceProgram(v);
}

// Authored colours are display (sRGB) values; the lit shaders add light up in linear space.
vec3 Linear(const vec3& c) { return glm::pow(glm::max(c, vec3(0.f)), vec3(kDisplayGamma)); }
// Only the colour goes through the curve: 0.5 becomes 0.25, while an alpha of 0.5 stays 0.5.
vec4 Linear(const vec4& c) { return vec4(Linear(vec3(c)), c.w); }

// Sends what is the same for all items of one camera pass. The program must already be in use,
// since the glUniform calls write to the current one.
void GlBackend::SetPassUniforms(gl::Program& p, const FrameData& f, const CameraPass& pass) {
  glm::mat4 vp = pass.projection * pass.view;
  glUniformMatrix4fv(p.Loc("u_ViewProj"), 1, GL_FALSE, glm::value_ptr(vp));
  glUniformMatrix4fv(p.Loc("u_LightViewProj"), 1, GL_FALSE, glm::value_ptr(f.shadow.lightViewProjection));
  glUniform3fv(p.Loc("u_Eye"), 1, glm::value_ptr(pass.eye));
  glUniform3fv(p.Loc("u_SunDir"), 1, glm::value_ptr(f.sunDirection));
  glUniform3fv(p.Loc("u_SunColor"), 1, glm::value_ptr(Linear(f.sunColor)));
  glUniform3fv(p.Loc("u_Ambient"), 1, glm::value_ptr(Linear(f.ambient)));
  glUniform1i(p.Loc("u_PointCount"), f.pointLights);
  // All four slots are sent whatever the count, so the frame's arrays need at least four entries;
  // u_PointCount carries the number of lights.
  glUniform4fv(p.Loc("u_PointPositions"), 4, glm::value_ptr(f.pointPositions[0]));
  vec3 points[4];
  for (int i = 0; i < 4; ++i) points[i] = Linear(f.pointColors[i]);
  glUniform3fv(p.Loc("u_PointColors"), 4, glm::value_ptr(points[0]));
  glUniform4fv(p.Loc("u_FogColor"), 1, glm::value_ptr(Linear(f.fogColor)));
  glUniform3f(p.Loc("u_FogParams"), f.fogStart, f.fogEnd, f.fogDensity);
  const ShadowPass& sh = f.shadow;
  // The first value is the size of one texel, about 0.00098 for a map of 1024. The lower bound of
  // 1 avoids dividing by zero.
  glUniform3f(p.Loc("u_ShadowParams"), 1.f / static_cast<float>(std::max(sh.resolution, 1)), sh.strength, sh.depthBias);
  // About one and a half texels off the surface: past the texel the surface itself wrote.
  glUniform4f(p.Loc("u_ShadowOffset"), sh.lightDirection.x, sh.lightDirection.y, sh.lightDirection.z,
              1.5f * sh.texelMetres);
  // Unit 1 is the one SurfaceProgram() gave to u_ShadowMap. Unit 0 is made active again
  // afterwards, as the other bind functions do too.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTex_.get());
  glActiveTexture(GL_TEXTURE0);
}

void GlBackend::BindTexture(GLenum unit, const Texture2D* tex, int& uploads) {
  // A material without a texture gets Texture2D::white(), so there is still a texture for the
  // shader to sample.
  const Texture2D& t = tex ? *tex : *Texture2D::white();
  // Prepared before the unit is chosen, so a bind made during an upload cannot replace the one set
  // below.
  GLuint id = gl::Prepare(t, uploads);
  glActiveTexture(unit);
  glBindTexture(GL_TEXTURE_2D, id);
  glActiveTexture(GL_TEXTURE0);
}

void GlBackend::BindCubemap(GLenum unit, const Cubemap* cube, int& uploads) {
  // Without a cube map, 0 is bound, so one left by an earlier material does not stay on the unit.
  GLuint id = cube ? gl::Prepare(*cube, uploads) : 0;
  glActiveTexture(unit);
  glBindTexture(GL_TEXTURE_CUBE_MAP, id);
  glActiveTexture(GL_TEXTURE0);
}

void GlBackend::SetMaterialUniforms(gl::Program& p, const Material& m, int& uploads) {
  auto tex = m.GetTexture("_MainTex");
  BindTexture(GL_TEXTURE0, tex.get(), uploads);
  vec2 scale = m.GetTextureScale("_MainTex"), offset = m.GetTextureOffset("_MainTex");
  // Scale goes into x and y, offset into z and w.
  glUniform4f(p.Loc("u_MainTex_ST"), scale.x, scale.y, offset.x, offset.y);
  // _TintColor counts only when the material has it and has no _Color. The colour is sent as
  // authored, whereas specular and emission go through Linear().
  vec4 colour = !m.HasProperty("_Color") && m.HasProperty("_TintColor") ? m.GetColor("_TintColor") : m.GetColor("_Color");
  glUniform4fv(p.Loc("u_Color"), 1, glm::value_ptr(colour));
  // Other shader kinds get a radius of 0, whatever their material holds.
  float radius = m.shaderKind() == ShaderKind::MiniMapCircle ? m.GetFloat("_Radius") : 0.f;
  glUniform3f(p.Loc("u_Circle"), m.GetFloat("_CenterX"), m.GetFloat("_CenterY"), radius);
  glUniform1f(p.Loc("u_OutLine"), m.GetFloat("_OutLine"));
  glUniform1f(p.Loc("u_Cutoff"), m.HasProperty("_Cutoff") ? m.GetFloat("_Cutoff") : 0.f);
  vec4 specular = m.HasProperty("_Specular_Color") ? m.GetColor("_Specular_Color") : m.GetColor("_SpecColor");
  glUniform4fv(p.Loc("u_SpecColor"), 1, glm::value_ptr(Linear(specular)));
  float intensity = m.HasProperty("_Specular_Intensity") ? m.GetFloat("_Specular_Intensity") : 1.f;
  glUniform1f(p.Loc("u_SpecIntensity"), intensity);
  // Glossiness 0..1 maps to a highlight exponent of 2..2048.
  glUniform1f(p.Loc("u_SpecPower"), std::exp2(1.f + 10.f * Mathf::Clamp01(m.GetFloat("_Glossiness"))));
  // _Emission wins over _EmissionColor, and with neither the surface adds no light of its own.
  vec4 emission = m.HasProperty("_Emission")        ? m.GetColor("_Emission")
                  : m.HasProperty("_EmissionColor") ? m.GetColor("_EmissionColor")
                                                    : vec4(0.f);
  glUniform4fv(p.Loc("u_Emission"), 1, glm::value_ptr(Linear(emission)));
  if (m.shaderKind() == ShaderKind::CarPaint) {
    glUniform4fv(p.Loc("u_ChangeColor"), 1, glm::value_ptr(m.GetColor("_ChangeColor")));
    glUniform1f(p.Loc("u_Reflection"), m.GetFloat("_Reflection_intensity"));
    glUniform1f(p.Loc("u_Fresnel"), m.GetFloat("_Fresnel"));
    glUniform1f(p.Loc("u_FresnelIntensity"), m.GetFloat("_Fresnel_intensity"));
    auto cube = m.GetCubemap("_CubemapD");
    // DrawSky() uses unit 2 as well. DrawItems() sends the material again after a program change,
    // which binds this cube map anew.
    BindCubemap(GL_TEXTURE2, cube.get(), uploads);
  }
}

void GlBackend::DrawSky(const CameraPass& pass, const Material& sky, int& uploads) {
  float blend = Mathf::Clamp01(sky.GetFloat("_Blend"));
  // At either end of the blend only one map contributes, so the cheaper program reads just that
  // one.
  bool single = blend <= 0.f || blend >= 1.f;
  auto& p = programs_[static_cast<int>(single ? Prog::SkySingle : Prog::Sky)];
  p.Use();
  glm::mat4 rot = pass.view;
  // Removes the camera's position from the view, so the sky turns with the camera but does not
  // come nearer as it moves.
  rot[3] = vec4(0, 0, 0, 1);
  glm::mat4 m = pass.projection * rot;
  glUniformMatrix4fv(p.Loc("u_ViewRotProj"), 1, GL_FALSE, glm::value_ptr(m));
  auto day = sky.GetCubemap("_CubemapDay");
  auto night = sky.GetCubemap("_CubemapNight");
  // If only one map is set, it stands in for the other. With neither, BindCubemap() leaves the
  // unit empty.
  if (!night) night = day;
  if (!day) day = night;
  if (single) {
    BindCubemap(GL_TEXTURE2, (blend >= 1.f ? night : day).get(), uploads);
  } else {
    BindCubemap(GL_TEXTURE2, day.get(), uploads);
    BindCubemap(GL_TEXTURE3, night.get(), uploads);
  }
  glUniform1f(p.Loc("u_Blend"), sky.GetFloat("_Blend"));
  glUniform4fv(p.Loc("u_Tint"), 1, glm::value_ptr(sky.GetColor("_Tint")));
  // The sky writes no depth, so it cannot hide the transparent items that follow. Culling is off
  // because the camera is inside the cube.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(skyVao_.get());
  glDrawElements(GL_TRIANGLES, 36, GL_UNSIGNED_SHORT, nullptr);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  // The next opaque program must set its pass uniforms again after this program ran.
}

}  // namespace

// The window's GL context must already be current, because Init() calls GL at once. On failure the
// backend is freed on return and the caller gets nullptr.
std::shared_ptr<RenderSystem> RenderSystem::CreateGL(Window& window) {
  auto backend = std::make_unique<GlBackend>(window);
  if (!backend->Init()) {
    Debug::LogError("RenderSystem: no GL renderer for this window");
    return nullptr;
  }
  return std::shared_ptr<RenderSystem>(new RenderSystem(std::move(backend)));
}

}  // namespace engine
