/*
 * Keeps a tree of local poses and works out world poses from them on demand. World climbs to the
 * parent first, so a fresh pose implies fresh ones above it; MarkMoved relies on that when it
 * stops at a stale transform. World-space setters convert through the parent and store only local
 * values. A change of parent goes through DetachFromParent, which keeps parent_ and children_ in
 * step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace stel {

const Transform::WorldPose& Transform::World() const {
    if (!worldStale_) return world_;
    if (parent_) {
        const WorldPose& up = parent_->World();
        // With an unrotated parent at x 10 and scale 2, local x 3 lands at 10 + 2 * 3 = 16. Scales
        // multiply per axis, so skew from a rotated child under uneven scale is not represented.
        world_ = {up.position + up.rotation * Vector3::Scale(up.scale, localPosition_),
                  up.rotation * localRotation_, Vector3::Scale(up.scale, localScale_)};
    } else {
        world_ = {localPosition_, localRotation_, localScale_};
    }
    worldStale_ = false;
    return world_;
}

void Transform::MarkMoved() {
    // Stale already: the version moved on when it went stale, and nobody has read the pose since.
    if (worldStale_) return;
    worldStale_ = true;
    ++poseVersion_;
    for (Transform* child : children_)
        child->MarkMoved();
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const WorldPose& w = World();
    return w.position + w.rotation * Vector3::Scale(w.scale, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 s = lossyScale();
    Vector3 d = Quaternion::Inverse(rotation()) * (world - position());
    // An axis scaled to zero has no inverse, so it yields 0 rather than infinity or NaN.
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(d.x, s.x), div(d.y, s.y), div(d.z, s.z)};
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(Vector3 eulers, bool worldSpace) {
    Quaternion r = Quaternion::Euler(eulers);
    if (worldSpace)
        SetRotation(r * rotation());
    else
        SetLocalRotation(localRotation_ * r);
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 dir = worldPoint - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (dir.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    ++GameObject::hierarchyVersion_;
    MarkMoved();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Hanging a transform below itself would close a loop, and the walk in root would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // Read before detaching, while the old parent still shapes the world pose.
    Vector3 p = position();
    Quaternion r = rotation();
    Vector3 s = lossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    ++GameObject::hierarchyVersion_;
    MarkMoved();
    if (worldPositionStays) {
        SetPosition(p);
        SetRotation(r);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 becomes local 3; under 0 the world value is
        // kept.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        SetLocalScale({div(s.x, ps.x), div(s.y, ps.y), div(s.z, ps.z)});
    }
    gameObject()->RefreshActive();
}

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* c : children_)
        if (c->gameObject()->name == childName) return c;
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    std::erase(s, this);
    // Counted with this one taken out: among four siblings the range is 0 to 3, and 3 appends.
    // SetAsLastSibling passes 4 and relies on the clamp.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace stel
