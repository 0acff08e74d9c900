#include "engine/render/RenderBackend.h"

namespace engine {
namespace {
// Headless: everything the front end decided is counted there; nothing to draw.
class NullBackend final : public RenderBackend {
 public:
  bool hasGL() const override { return false; }
  void Execute(const FrameData&, int&) override {}
  bool ReadPixels(std::vector<unsigned char>&, int&, int&) override { return false; }
};
}  // namespace

std::unique_ptr<RenderBackend> MakeNullBackend() { return std::make_unique<NullBackend>(); }

}  // namespace engine
