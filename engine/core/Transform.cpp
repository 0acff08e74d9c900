/*
 * Keeps a tree of local poses and derives world poses from it. Setters store local values and call
 * MarkDirty, which flags the transform and its whole subtree; localToWorldMatrix rebuilds the
 * cached matrix on the next read, asking the parent first. World setters convert their argument
 * into the parent's space. MarkDirty also feeds the version counter and the change list, so code
 * that writes a local field directly must see that it is called.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Leaves the change list and cuts the links both ways, so that neither the list, the parent nor
// the children keep a pointer to freed memory.
Transform::~Transform() {
  SetChangeList(nullptr);
  DetachFromParent();
  for (Transform* child : children_) child->parent_ = nullptr;
}

// Descends even where the matrix is already dirty, because the version of each descendant must
// count this change and a change list cleared in between must hear of it again.
void Transform::MarkDirty() {
  worldDirty_ = true;
  hasChanged = true;
  ++version_;
  if (changeList_ && !listed_) {
    listed_ = true;
    changeList_->push_back(this);
  }
  for (Transform* child : children_) child->MarkDirty();
}

void Transform::SetChangeList(std::vector<Transform*>* list) {
  if (list == changeList_) return;
  if (listed_) std::erase(*changeList_, this);
  listed_ = false;
  changeList_ = list;
}

// Emptying the vector without resetting listed_ would keep those transforms from ever reporting to
// it again.
void Transform::ClearChangeList(std::vector<Transform*>& list) {
  for (Transform* t : list) t->listed_ = false;
  list.clear();
}

void Transform::SetLocalPosition(const vec3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const quat& q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const vec3& s) {
  localScale_ = s;
  MarkDirty();
}

const glm::mat4& Transform::localToWorldMatrix() const {
  if (worldDirty_) {
    // Translation x rotation x scale, written out: the rotation's axes scaled, the
    // position as the last column (two full matrix products saved on every pose change).
    glm::mat4 local = glm::mat4_cast(localRotation_);
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = vec4(localPosition_, 1.f);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

vec3 Transform::position() const { return vec3(localToWorldMatrix()[3]); }

// Multiplies the local rotations up the chain instead of reading the matrix, whose axes also carry
// scale.
quat Transform::rotation() const {
  quat q = localRotation_;
  for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
  return q;
}

vec3 Transform::lossyScale() const {
  vec3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

void Transform::SetPosition(const vec3& p) {
  // Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local x = (14 -
  // 10) / 2 = 2.
  localPosition_ = parent_ ? vec3(glm::inverse(parent_->localToWorldMatrix()) * vec4(p, 1.f)) : p;
  MarkDirty();
}

void Transform::SetRotation(const quat& q) {
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
  MarkDirty();
}

void Transform::SetPositionAndRotation(const vec3& p, const quat& q) {
  SetRotation(q);
  SetPosition(p);
}

vec3 Transform::TransformPoint(const vec3& p) const { return vec3(localToWorldMatrix() * vec4(p, 1.f)); }
vec3 Transform::InverseTransformPoint(const vec3& p) const { return vec3(worldToLocalMatrix() * vec4(p, 1.f)); }
// With w = 0 the translation drops out, while rotation and scale still apply.
vec3 Transform::TransformVector(const vec3& v) const { return vec3(localToWorldMatrix() * vec4(v, 0.f)); }
vec3 Transform::InverseTransformVector(const vec3& v) const { return vec3(worldToLocalMatrix() * vec4(v, 0.f)); }

void Transform::Translate(const vec3& delta, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const vec3& eulerDegrees, Space relativeTo) {
  quat r = Quaternion::Euler(eulerDegrees);
  // Multiplying on the right turns about the transform's own axes, on the left about the world's.
  if (relativeTo == Space::Self) SetLocalRotation(localRotation_ * r);
  else SetRotation(r * rotation());
}

void Transform::Rotate(const vec3& axis, float degrees, Space relativeTo) {
  quat r = Quaternion::AngleAxis(degrees, axis);
  if (relativeTo == Space::Self) SetLocalRotation(localRotation_ * r);
  else SetRotation(r * rotation());
}

void Transform::RotateAround(const vec3& point, const vec3& axis, float degrees) {
  quat r = Quaternion::AngleAxis(degrees, axis);
  SetPosition(point + r * (position() - point));
  SetRotation(r * rotation());
}

void Transform::LookAt(const vec3& target, const vec3& up) {
  vec3 d = target - position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation is left
  // alone.
  if (Vector3::SqrMagnitude(d) > 1e-12f) SetRotation(Quaternion::LookRotation(d, up));
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  // Read before the link changes, since these values depend on the old parent.
  vec3 worldPos = position();
  quat worldRot = rotation();
  vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = parent;
  ++parentChanges_;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    // Written without MarkDirty because the two setters below call it. World scale 2 under a
    // parent of scale 4 becomes 0.5.
    localScale_ = parent_ ? worldScale / parent_->lossyScale() : worldScale;
    SetRotation(worldRot);
    SetPosition(worldPos);
  } else {
    MarkDirty();
  }
  if (parent_) {
    // A child lives in its parent's scene.
    GameObject& self = gameObject();
    GameObject& p = parent_->gameObject();
    if (&self.scene() != &p.scene()) World::MoveToScene(self, p.scene());
  }
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, so among four children the highest index is 3. SetAsLastSibling
  // relies on this with its huge index.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Matches direct children, one level per path part. If the first child named a has no b below it,
// "a/b" is still looked for under the next child named a.
Transform* Transform::Find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return child;
    if (Transform* deeper = child->Find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

// A transform counts as a child of itself here.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

}  // namespace engine
