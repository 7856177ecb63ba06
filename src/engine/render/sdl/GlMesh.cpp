/*
 * Uploads a mesh once and draws many copies of it with one instanced call. The constructor records
 * the vertex layout, the index buffer and the per-instance attributes in a vertex array; Draw then
 * only refills the instance buffer and issues the call. The attribute numbers must match the
 * locations in the mesh vertex shader.
 */
#include "engine/render/sdl/GlMesh.h"

#include <cstddef>

namespace stel {

GlMesh::GlMesh(const MeshGeometry& g) : closed_(g.closed), halfHeight_(g.halfHeight) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(MeshVertex)),
                 g.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glGenBuffers(1, &indices_);
    // The vertex array remembers this binding, so it has to be made while vao_ is bound; Draw
    // relies on that and never binds the indices itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.indices.size() * sizeof(std::uint32_t)),
                 g.indices.data(), GL_STATIC_DRAW);
    indexCount_ = static_cast<GLsizei>(g.indices.size());

    // Attributes 3-6: the model matrix columns; 7: the colour; one of each per instance.
    glGenBuffers(1, &instances_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    for (int column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        // Offsets 0, 16, 32 and 48 bytes: this relies on the matrix being the first member of
        // MeshInstance, with its floats stored column by column.
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<void*>(column * 4 * sizeof(float)));
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          reinterpret_cast<void*>(offsetof(MeshInstance, color)));
    glVertexAttribDivisor(7, 1);
    glBindVertexArray(0);
}

// Needs the GL context to be current, so meshes must go before the context does.
GlMesh::~GlMesh() {
    glDeleteBuffers(1, &instances_);
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vao_);
}

void GlMesh::Draw(const std::vector<MeshInstance>& instances) {
    if (instances.empty()) return;
    glBindVertexArray(vao_);
    // Unlike the index buffer, the array buffer binding is not part of the vertex array, so the
    // upload has to bind it again.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    if (instances.size() > instanceCapacity_) {
        // Doubling spares reallocation as counts creep up: 10 instances make room for 20, and the
        // next growth comes at 21, to 42. Capacity starts at 0, so the first draw allocates.
        instanceCapacity_ = instances.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(MeshInstance)),
                     nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
                    instances.data());
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
}

}  // namespace stel
