#pragma once
// Vertices and triangles of the primitive meshes. Triangles wind so that cross(b - a, c - a) points
// along the outward normal.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PrimitiveMesh.h"

namespace stel {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    bool closed = true;       // a solid seen only from outside; open shapes are drawn from both sides
    float halfHeight = 0.5f;  // extent along local y, for the top-down reveal

    static MeshGeometry Build(PrimitiveMesh kind);
};

}  // namespace stel
