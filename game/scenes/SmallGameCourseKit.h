#pragma once
// The pieces mini-game courses are built from, placed in the course's own frame (x to the
// right, z along the course, y up from the floor the course stands on; yaw in degrees about
// y). Every solid piece is a static box collider that is also drawn; the drawn geometry of
// the whole course is merged at Finish into one mesh per material (two draw calls).
#include <string>

#include "engine/math/Mathf.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
class GameObject;
}

class SmallGameCourseKit {
 public:
  explicit SmallGameCourseKit(engine::GameObject& root) : root_(root) {}

  engine::GameObject& root() { return root_; }
  // The course-frame point in world space (the root must stand where the course goes).
  engine::vec3 World(const engine::vec3& local) const;

  // A flat slab whose top face is at top.y (size: x across, z along), on the Ground layer.
  engine::GameObject& Slab(const engine::vec3& top, const engine::vec2& size, float yaw, const engine::vec4& color,
                           const std::string& name = "Slab");
  // A ramp rising by rise over length along yaw from foot (the top face's lower edge,
  // centre), with a flat plateau of plateauLength at the top; Ground layer.
  void Ramp(const engine::vec3& foot, float width, float length, float rise, float yaw, float plateauLength,
            const engine::vec4& color, const std::string& name = "Ramp");
  // A block standing on base (centre of its bottom face), on the Wall layer.
  engine::GameObject& Block(const engine::vec3& base, const engine::vec3& size, float yaw, const engine::vec4& color,
                            const std::string& name = "Block");
  // An invisible trigger box centred at centre.
  engine::GameObject& Volume(const std::string& name, const engine::vec3& centre, const engine::vec3& size, float yaw);
  // An empty marker object (pitch: degrees, positive looks down).
  engine::GameObject& Marker(const std::string& name, const engine::vec3& position, float yaw, float pitch = 0.f);
  // Drawn only: a box in the course frame (no collider).
  void Decoration(const engine::vec3& centre, const engine::vec3& size, float yaw, const engine::vec4& color);

  // A gate of two posts and a banner across width metres, drawn as its own mesh under
  // parent (so it shows and hides with it); base: the gate's foot centre in parent's frame.
  static void AddGateMesh(engine::GameObject& parent, const engine::vec3& base, float width, float height,
                          const engine::vec4& color);

  // Builds the merged meshes under the root.
  void Finish();

 private:
  engine::GameObject& Child(const std::string& name, const engine::vec3& position, const engine::quat& rotation);
  void DrawBox(engine::MeshBuilder& builder, const engine::vec3& centre, const engine::vec3& size,
               const engine::quat& rotation, const engine::vec4& color);

  engine::GameObject& root_;
  engine::MeshBuilder props_;
  engine::MeshBuilder surface_;
};
