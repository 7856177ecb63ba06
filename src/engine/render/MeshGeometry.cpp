/*
 * Generates the primitive meshes around the local origin, with vertices, normals, texture
 * coordinates and triangle indices. Build picks the generator for a kind, and the flat-sided
 * shapes are put together from AddQuad, the cylinder's ends from AddCap. The helpers append to the
 * mesh they are given and offset their indices by the vertices already there, so they can be
 * called in turn on one mesh. Winding and normals have to agree: whoever changes the order of the
 * indices must keep the cross product pointing along the normal.
 */
#include "engine/render/MeshGeometry.h"

#include <cmath>

namespace stel {

namespace {
constexpr int kRoundSegments = 32;
constexpr int kSphereRings = 16;

// Adds a rectangle whose full edges are right and up, so the corners lie half of each away from
// the centre. The first triangle gives right x (right + up), which equals right x up, the normal.
void AddQuad(MeshGeometry& g, Vector3 centre, Vector3 right, Vector3 up) {
    // right x up is the outward normal.
    Vector3 normal = Vector3::Cross(right, up).normalized();
    // Taken before the corners are added, so it is the index of the first one.
    auto base = static_cast<std::uint32_t>(g.vertices.size());
    g.vertices.push_back({centre - right * 0.5f - up * 0.5f, normal, {0, 0}});
    g.vertices.push_back({centre + right * 0.5f - up * 0.5f, normal, {1, 0}});
    g.vertices.push_back({centre + right * 0.5f + up * 0.5f, normal, {1, 1}});
    g.vertices.push_back({centre - right * 0.5f + up * 0.5f, normal, {0, 1}});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        g.indices.push_back(base + i);
}

// The six faces share no vertices, 24 in all, because a corner needs a different normal on each of
// its three faces.
MeshGeometry Box() {
    MeshGeometry g;
    const Vector3 x = Vector3::right(), y = Vector3::up(), z = Vector3::forward();
    AddQuad(g, z * 0.5f, x, y);
    AddQuad(g, -z * 0.5f, -x, y);
    AddQuad(g, x * 0.5f, -z, y);
    AddQuad(g, -x * 0.5f, z, y);
    AddQuad(g, y * 0.5f, x, -z);
    AddQuad(g, -y * 0.5f, x, z);
    return g;
}

// Starts on +x and turns towards +z: of 32 steps, step 8 is a quarter turn and lies on +z. Step 32
// meets step 0 again.
Vector3 OnCircle(int i, float radius) {
    float a = 2.0f * Mathf::PI * static_cast<float>(i) / kRoundSegments;
    return {std::cos(a) * radius, 0.0f, std::sin(a) * radius};
}

MeshGeometry Sphere() {
    MeshGeometry g;
    for (int ring = 0; ring <= kSphereRings; ++ring) {
        float v = static_cast<float>(ring) / kSphereRings, polar = v * Mathf::PI;
        // Runs one past the last segment: the seam has two vertices at one place, since u must be
        // 1 on one side and 0 on the other.
        for (int seg = 0; seg <= kRoundSegments; ++seg) {
            float u = static_cast<float>(seg) / kRoundSegments, azimuth = u * 2.0f * Mathf::PI;
            // The minus sign starts the rings at the bottom pole, so v rises with height.
            Vector3 n{std::sin(polar) * std::cos(azimuth), -std::cos(polar),
                      std::sin(polar) * std::sin(azimuth)};
            g.vertices.push_back({n * 0.5f, n, {1.0f - u, v}});
        }
    }
    const std::uint32_t row = kRoundSegments + 1;
    for (std::uint32_t ring = 0; ring < kSphereRings; ++ring)
        for (std::uint32_t seg = 0; seg < kRoundSegments; ++seg) {
            // b is the vertex straight above a, one row of 33 further on. In the first and last
            // ring one triangle of each pair shrinks to nothing, as a whole row sits at the pole.
            std::uint32_t a = ring * row + seg, b = a + row;
            for (std::uint32_t i : {a, b + 1, a + 1, a, b, b + 1})
                g.indices.push_back(i);
        }
    return g;
}

// A flat round face at height y facing up (+1) or down (-1).
void AddCap(MeshGeometry& g, float y, float facing) {
    auto centre = static_cast<std::uint32_t>(g.vertices.size());
    Vector3 n{0.0f, facing, 0.0f};
    g.vertices.push_back({{0.0f, y, 0.0f}, n, {0.5f, 0.5f}});
    for (int i = 0; i <= kRoundSegments; ++i) {
        Vector3 p = OnCircle(i, 0.5f);
        g.vertices.push_back({{p.x, y, p.z}, n, {p.x + 0.5f, p.z + 0.5f}});
    }
    for (std::uint32_t i = 0; i < kRoundSegments; ++i) {
        // The centre comes first, then the rim, hence the 1.
        std::uint32_t a = centre + 1 + i, b = a + 1;
        // The rim turns from +x to +z, and z x x is +y, so the upward cap takes b before a and the
        // downward cap the reverse.
        if (facing > 0.0f) {
            for (std::uint32_t k : {centre, b, a})
                g.indices.push_back(k);
        } else {
            for (std::uint32_t k : {centre, a, b})
                g.indices.push_back(k);
        }
    }
}

MeshGeometry Cylinder() {
    MeshGeometry g;
    // The cylinder is 2 high, from -1 to 1, so the default of 0.5 would be wrong for the reveal.
    g.halfHeight = 1.0f;
    for (int i = 0; i <= kRoundSegments; ++i) {
        Vector3 p = OnCircle(i, 0.5f), n = p.normalized();
        float u = static_cast<float>(i) / kRoundSegments;
        g.vertices.push_back({{p.x, -1.0f, p.z}, n, {u, 0.0f}});
        g.vertices.push_back({{p.x, 1.0f, p.z}, n, {u, 1.0f}});
    }
    for (std::uint32_t i = 0; i < kRoundSegments; ++i) {
        // Vertices come in pairs, bottom then top: a and b are this step's, c and d the next
        // one's.
        std::uint32_t a = i * 2, b = a + 1, c = a + 2, d = a + 3;
        for (std::uint32_t k : {a, b, d, a, d, c})
            g.indices.push_back(k);
    }
    // The caps bring their own rim vertices, as their normals point along y and the side's point
    // outwards.
    AddCap(g, 1.0f, 1.0f);
    AddCap(g, -1.0f, -1.0f);
    return g;
}

MeshGeometry Disc() {
    MeshGeometry g;
    g.closed = false;
    Vector3 n = Vector3::back();
    g.vertices.push_back({Vector3::zero(), n, {0.5f, 0.5f}});
    for (int i = 0; i <= kRoundSegments; ++i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / kRoundSegments;
        Vector3 p{std::cos(a) * 0.5f, std::sin(a) * 0.5f, 0.0f};
        g.vertices.push_back({p, n, {p.x + 0.5f, p.y + 0.5f}});
    }
    for (std::uint32_t i = 0; i < kRoundSegments; ++i)
        for (std::uint32_t k : {0u, i + 2, i + 1})
            g.indices.push_back(k);
    return g;
}

MeshGeometry Plane() {
    MeshGeometry g;
    g.closed = false;
    g.halfHeight = 0.0f;
    // right x back is +y, so the 10 by 10 plane faces up.
    AddQuad(g, Vector3::zero(), Vector3::right() * 10.0f, Vector3::back() * 10.0f);
    // AddQuad ran v along back; this makes it rise with z instead, so the corner (-5, 0, 5) gets
    // (0, 1).
    for (auto& v : g.vertices)
        v.uv = {v.position.x / 10.0f + 0.5f, v.position.z / 10.0f + 0.5f};
    return g;
}

MeshGeometry Quad() {
    MeshGeometry g;
    g.closed = false;
    // left x up is -z, so the quad faces back. AddQuad's u then runs towards -x, and the loop
    // below turns it to rise with x.
    AddQuad(g, Vector3::zero(), Vector3::left(), Vector3::up());
    for (auto& v : g.vertices)
        v.uv = {v.position.x + 0.5f, v.position.y + 0.5f};
    return g;
}
}  // namespace

MeshGeometry MeshGeometry::Build(PrimitiveMesh kind) {
    switch (kind) {
        case PrimitiveMesh::Box:
            return Box();
        case PrimitiveMesh::Sphere:
            return Sphere();
        case PrimitiveMesh::Cylinder:
            return Cylinder();
        case PrimitiveMesh::Disc:
            return Disc();
        case PrimitiveMesh::Plane:
            return Plane();
        case PrimitiveMesh::Quad:
            return Quad();
    }
    // A value that matches no case above still yields a drawable mesh.
    return Box();
}

}  // namespace stel
