#pragma once
// Backend data attached to an asset (buffers, textures). The backend that made it frees it;
// an asset outliving its backend just drops the handle.
#include <cstdint>

namespace engine {

struct GpuResource {
  virtual ~GpuResource() = default;
  std::uint64_t version = 0;  // asset version the data was made from
};

}  // namespace engine
