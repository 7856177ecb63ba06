/*
 * Builds each primitive mesh and checks its size, normals and winding, then the facing of the flat
 * shapes. The parameterised test gets one Shape per run, holding a kind and the bounds that its
 * vertices must reach. It needs no harness, because it works on plain vertex and index arrays.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshGeometry.h"

namespace stel {
namespace {

struct Shape {
    PrimitiveMesh kind;
    Vector3 min, max;
};

class MeshGeometryTest : public ::testing::TestWithParam<Shape> {};

TEST_P(MeshGeometryTest, TrianglesWindOutwardAndTheShapeHasItsDocumentedSize) {
    MeshGeometry g = MeshGeometry::Build(GetParam().kind);
    ASSERT_FALSE(g.indices.empty());
    ASSERT_EQ(g.indices.size() % 3, 0u);
    // Starts with the bounds inside out, so the first vertex replaces both.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const MeshVertex& v : g.vertices) {
        EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-4f);
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
    for (int axis = 0; axis < 3; ++axis) {
        // Indexes from x to reach y and z, which relies on the three floats lying next to each
        // other in Vector3.
        EXPECT_NEAR((&lo.x)[axis], (&GetParam().min.x)[axis], 1e-4f);
        EXPECT_NEAR((&hi.x)[axis], (&GetParam().max.x)[axis], 1e-4f);
    }
    for (std::size_t i = 0; i < g.indices.size(); i += 3) {
        const MeshVertex &a = g.vertices[g.indices[i]], &b = g.vertices[g.indices[i + 1]],
                         &c = g.vertices[g.indices[i + 2]];
        // The cross product gives the side that the vertex order faces. Swapping two corners would
        // flip it and make the dot product with the vertex normals negative.
        Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
        // Triangles with two corners in one place have no area, so their cross product gives no
        // direction to compare.
        if (face.sqrMagnitude() < 1e-12f) continue;  // the sphere's poles
        EXPECT_GT(Vector3::Dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
    }
}

// Equal minimum and maximum on an axis mean that the shape is flat there, as with z for the disc
// and the quad and y for the plane.
INSTANTIATE_TEST_SUITE_P(
    Primitives, MeshGeometryTest,
    ::testing::Values(Shape{PrimitiveMesh::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      Shape{PrimitiveMesh::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      Shape{PrimitiveMesh::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
                      Shape{PrimitiveMesh::Disc, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
                      Shape{PrimitiveMesh::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
                      Shape{PrimitiveMesh::Quad, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}}));

TEST(MeshGeometry, FlatFacesPointTheWayTheirPicturesAreSeen) {
    // A target disc and a board face a shooter who looks down +z; the ground faces up.
    EXPECT_EQ(MeshGeometry::Build(PrimitiveMesh::Disc).vertices[0].normal, Vector3::back());
    EXPECT_EQ(MeshGeometry::Build(PrimitiveMesh::Quad).vertices[0].normal, Vector3::back());
    EXPECT_EQ(MeshGeometry::Build(PrimitiveMesh::Plane).vertices[0].normal, Vector3::up());
    // Seen from the front the picture's right (u = 1) is on the viewer's right (+x).
    for (const MeshVertex& v : MeshGeometry::Build(PrimitiveMesh::Quad).vertices)
        EXPECT_NEAR(v.uv.x, v.position.x + 0.5f, 1e-6f);
}

}  // namespace
}  // namespace stel
