#pragma once
// A collider made of triangles. Static and kinematic meshes may be concave; a mesh on a moving body
// must be marked convex, and then collides as the hull of its vertices.
#include <vector>

#include "engine/physics/Collider.h"

namespace stel {

class MeshCollider : public Collider {
public:
    bool convex = false;

    // Three indices per triangle into vertices, in the object's local units.
    void SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

protected:
    ShapeParams Params() const override {
        return {static_cast<float>(meshVersion_), convex ? 1.0f : 0.0f, 0, 0, 0, 0};
    }
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    int meshVersion_ = 0;
};

}  // namespace stel
