#pragma once
// One primitive mesh on the GPU, with a per-instance buffer of model matrices and colours so many copies
// draw in one call.
#include <vector>

#include "engine/render/Matrix4x4.h"
#include "engine/render/MeshGeometry.h"
#include "engine/render/sdl/Gl.h"

namespace stel {

struct MeshInstance {
    Matrix4x4 model;
    Color color;
};

class GlMesh {
public:
    explicit GlMesh(const MeshGeometry& geometry);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    bool closed() const { return closed_; }
    float halfHeight() const { return halfHeight_; }
    void Draw(const std::vector<MeshInstance>& instances);

private:
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0, instances_ = 0;
    GLsizei indexCount_ = 0;
    std::size_t instanceCapacity_ = 0;
    bool closed_;
    float halfHeight_;
};

}  // namespace stel
