#include "engine/physics/MeshCollider.h"

#include "engine/physics/BulletMath.h"

namespace stel {

namespace {
// A concave mesh shape keeps a pointer to its triangles: they live and die together.
class OwnedTriangleMeshShape : public btBvhTriangleMeshShape {
public:
    explicit OwnedTriangleMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {}

private:
    std::unique_ptr<btTriangleMesh> mesh_;
};
}  // namespace

void MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices) {
    // A triangle that names a missing vertex is dropped whole, so the others keep their corners.
    auto valid = [&](int i) { return i >= 0 && i < static_cast<int>(vertices.size()); };
    indices_.clear();
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
        if (valid(indices[t]) && valid(indices[t + 1]) && valid(indices[t + 2]))
            indices_.insert(indices_.end(), indices.begin() + t, indices.begin() + t + 3);
    vertices_ = std::move(vertices);
    ++meshVersion_;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) const {
    if (indices_.empty()) return std::make_unique<btEmptyShape>();
    auto at = [&](size_t i) { return ToBt(Vector3::Scale(vertices_[indices_[i]], scale)); };
    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (size_t i = 0; i < indices_.size(); ++i)
            hull->addPoint(at(i), false);
        hull->recalcLocalAabb();
        return hull;
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i + 2 < indices_.size(); i += 3)
        mesh->addTriangle(at(i), at(i + 1), at(i + 2));
    return std::make_unique<OwnedTriangleMeshShape>(std::move(mesh));
}

}  // namespace stel
