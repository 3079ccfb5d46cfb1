/*
 * Turns local poses into world poses on demand. The local setters store a value and mark the
 * subtree stale; the world getters then reach Resolve, which joins the local pose to the parent's
 * resolved one and caches the result. The world setters convert their value into the parent's
 * frame and go through the local setters, so the local pose stays the one source.
 */
#include "engine/core/Transform.h"

#include <cmath>

namespace Engine {
namespace {

/// An axis scaled to nothing has lost its coordinate; it comes back as 0 and not as infinity.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int i = 0; i < 3; ++i) value[i] = std::abs(scale[i]) > 1e-12f ? value[i] / scale[i] : 0;
    return value;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate is the inverse of a unit rotation only; normalizing keeps rounding errors from
    // piling up over repeated sets.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Transform::SetScale(Vec3 scale) {
    SetLocalScale(_parent ? Unscale(scale, _parent->Scale()) : scale);
}

void Transform::LookAt(Vec3 point) {
    // A point at the transform's own position gives no direction to look in.
    if (point != Position()) SetRotation(LookRotation(point - Position()));
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    // Undoes Compose in reverse order: translation, then rotation, then scale.
    return Unscale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void Transform::Attach(Transform* parent) {
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    Invalidate();
}

void Transform::Resolve() const {
    _world = {Compose(_localPosition, _localRotation, _localScale), _localRotation, _localScale};
    if (_parent) {
        const WorldPose& above = _parent->Resolved();
        _world.matrix = above.matrix * _world.matrix;
        _world.rotation = above.rotation * _world.rotation;
        _world.scale *= above.scale;
    }
    // The parent was resolved first, so a fresh transform has only fresh ancestors. The early
    // return in Invalidate relies on this.
    _stale = false;
}

// Whatever lies below a stale transform is stale already.
void Transform::Invalidate() {
    if (_stale) return;
    _stale = true;
    for (Transform* child : _children) child->Invalidate();
}

}  // namespace Engine
