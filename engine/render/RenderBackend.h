#pragma once
// What the render front end hands a backend each frame: the sun's shadow pass, per camera
// its clear and its sorted draw lists, then the interface's and the overlay's canvas
// batches. Internal to the renderer.
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"

namespace engine {

class Mesh;
class Material;
class Renderer;
class Texture2D;

struct DrawItem {
  const Mesh* mesh = nullptr;
  int submesh = 0;
  const Material* material = nullptr;
  glm::mat4 model{1.f};
  float distance = 0.f;  // metres along the camera's forward axis
  int queue = 0;
  int shaderKey = 0;  // groups items of one shader when sorting
  int sortingOrder = 0;
  bool receiveShadows = true;
  bool occluder = false;  // its depth is laid down first by the camera's pre-pass
  bool transient = false;  // rebuilt every frame (particles): streamed, not cached
  std::shared_ptr<Mesh> keepAlive;  // owns a transient mesh
};

struct CameraPass {
  Camera* camera = nullptr;
  const Texture2D* target = nullptr;  // a RenderTexture to draw into; nullptr: the frame
  glm::mat4 view{1.f}, projection{1.f};
  vec3 eye{0.f};
  Rect pixelRect;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  vec4 background{0.f};
  const Material* sky = nullptr;  // drawn after the opaque queues when set
  std::vector<DrawItem> opaque;       // queues below Transparent, state sorted
  std::vector<DrawItem> prepass;      // depth only, near to far: the big opaque occluders
  std::vector<DrawItem> transparent;  // back to front
};

struct ShadowPass {
  bool enabled = false;
  glm::mat4 lightViewProjection{1.f};
  vec3 lightDirection{0.f, -1.f, 0.f};
  float strength = 0.75f;
  bool soft = true;
  int resolution = 1024;  // texels per edge
  float texelMetres = 0.1f;   // edge of one shadow-map texel in the world
  float depthBias = 0.f;      // subtracted from the receiver's depth, map depth units (0..1)
  std::vector<DrawItem> casters;
};

struct FrameData {
  int width = 0, height = 0;  // window pixels
  ShadowPass shadow;
  std::vector<CameraPass> cameras;
  vec3 sunDirection{0.3f, -0.8f, 0.4f};  // the way the light travels
  vec3 sunColor{0.f};                    // colour x intensity (0: no sun)
  vec3 ambient{0.4f};
  int pointLights = 0;                 // used entries below
  vec4 pointPositions[4] = {};         // xyz position, w range (metres)
  vec3 pointColors[4] = {};            // colour x intensity
  bool fog = false;
  int fogMode = 0;
  vec4 fogColor{0.7f};
  float fogStart = 0.f, fogEnd = 1.f, fogDensity = 0.f;
  std::vector<CanvasBatch> canvas;   // the interface, drawn after every camera
  std::vector<CanvasBatch> overlay;  // the statistics overlay, drawn last
  int msaa = 0;
  bool edgeSmoothing = false;  // smooth the 3D scene's edges when the frame is not multisampled
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual bool hasGL() const = 0;
  // Draws the frame; counts uploads into the stats.
  virtual void Execute(const FrameData& frame, int& uploads) = 0;
  // Waits until the GPU has finished the frame.
  virtual void Finish() {}
  virtual bool ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height) = 0;
  // Shows the frame in the window.
  virtual void Present() {}
};

std::unique_ptr<RenderBackend> MakeNullBackend();

}  // namespace engine
