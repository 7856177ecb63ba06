#pragma once
// What each camera sees this frame, gathered from the scene without touching the GPU: the meshes split
// into opaque ones and see-through ones (far to near), the particle systems, the light and the fog.
// Cameras wholly painted over by a later one are left out.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/PrimitiveMesh.h"

namespace stel {

class Camera;
class Material;
class ParticleSystem;

struct MeshDraw {
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    const Material* material = nullptr;
    Matrix4x4 model;
    float distance = 0.0f;  // from the eye
};

struct CameraView {
    const Camera* camera = nullptr;
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 eye;
    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> transparent;  // far to near
    std::vector<const ParticleSystem*> particles;
};

struct SceneLight {
    Vector3 towardLight = Vector3{0.3f, 0.8f, -0.5f}.normalized();
    Color color = Color::black();  // black: no light, ambient only
};

struct SceneDrawList {
    std::vector<CameraView> views;  // by rising camera depth, from the last one over the whole screen
    SceneLight light;

    static SceneDrawList Collect();
    // The first view clears the whole screen itself, so the frame needs no clear before it.
    bool PaintsEveryPixel() const;
};

}  // namespace stel
