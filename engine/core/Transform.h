#pragma once
// Position, rotation and scale of a game object, relative to its parent. World values are
// derived through the parent chain and cached until something above changes.
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/core/PooledAllocation.h"
#include "engine/math/Mathf.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
 public:
  VANTOR_POOLED_ALLOCATION(Transform)
  Transform() = default;
  ~Transform() override;

  // --- local ---
  const vec3& localPosition() const { return localPosition_; }
  const quat& localRotation() const { return localRotation_; }
  const vec3& localScale() const { return localScale_; }
  vec3 localEulerAngles() const { return Quaternion::ToEuler(localRotation_); }
  void SetLocalPosition(const vec3& p);
  void SetLocalRotation(const quat& q);
  void SetLocalScale(const vec3& s);
  void SetLocalEulerAngles(const vec3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  // --- world ---
  vec3 position() const;
  quat rotation() const;
  vec3 eulerAngles() const { return Quaternion::ToEuler(rotation()); }
  vec3 lossyScale() const;
  void SetPosition(const vec3& p);
  void SetRotation(const quat& q);
  void SetEulerAngles(const vec3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
  void SetPositionAndRotation(const vec3& p, const quat& q);
  const glm::mat4& localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;

  vec3 forward() const { return rotation() * Vector3::forward; }
  vec3 right() const { return rotation() * Vector3::right; }
  vec3 up() const { return rotation() * Vector3::up; }
  void SetForward(const vec3& f) { SetRotation(Quaternion::LookRotation(f)); }

  vec3 TransformPoint(const vec3& p) const;
  vec3 InverseTransformPoint(const vec3& p) const;
  vec3 TransformDirection(const vec3& d) const { return rotation() * d; }
  vec3 InverseTransformDirection(const vec3& d) const { return glm::inverse(rotation()) * d; }
  vec3 TransformVector(const vec3& v) const;
  vec3 InverseTransformVector(const vec3& v) const;

  void Translate(const vec3& delta, Space relativeTo = Space::Self);
  void Rotate(const vec3& eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(const vec3& axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(const vec3& point, const vec3& axis, float degrees);
  void LookAt(const vec3& target, const vec3& up = Vector3::up);
  void LookAt(const Transform& target, const vec3& up = Vector3::up) { LookAt(target.position(), up); }

  // --- hierarchy ---
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // A descendant by name, or by a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  const std::vector<Transform*>& children() const { return children_; }

  // Set when this transform or one above it changed; whoever reads it clears it.
  bool hasChanged = true;
  // Counts changes of this transform's world pose (including those from above).
  unsigned version() const { return version_; }

  // --- change list ---
  // While a list is set, the first change of the world pose after the list was last cleared
  // puts this transform on it, so that the list's owner (the physics world) can find what
  // moved without asking every transform it placed. The owner sets nullptr before it goes.
  void SetChangeList(std::vector<Transform*>* list);
  // Empties a change list; its transforms report their next change again.
  static void ClearChangeList(std::vector<Transform*>& list);
  // Counts every change of some transform's parent (for caches of the hierarchy's shape).
  static unsigned ParentChanges() { return parentChanges_; }

 private:
  inline static unsigned parentChanges_ = 0;
  void MarkDirty();
  void DetachFromParent();

  vec3 localPosition_{0.f};
  quat localRotation_{1.f, 0.f, 0.f, 0.f};
  vec3 localScale_{1.f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable glm::mat4 world_{1.f};
  mutable bool worldDirty_ = true;
  bool listed_ = false;  // on changeList_ since it was last cleared
  unsigned version_ = 0;
  std::vector<Transform*>* changeList_ = nullptr;
};

}  // namespace engine
