#pragma once
// Draws what the cameras see: the sky, the meshes (instanced, lit by the directional light, fogged with
// distance) and the particles as camera-facing billboards.
#include <array>
#include <memory>

#include "engine/render/SceneDrawList.h"
#include "engine/render/sdl/GlMesh.h"
#include "engine/render/sdl/GlProgram.h"
#include "engine/render/sdl/GlTextureCache.h"

namespace stel {

class GlScenePass {
public:
    explicit GlScenePass(GlTextureCache& textures);
    ~GlScenePass();
    GlScenePass(const GlScenePass&) = delete;
    GlScenePass& operator=(const GlScenePass&) = delete;

    bool ok() const {
        return plainProgram_.ok() && texturedProgram_.ok() && cutoutProgram_.ok() && skyProgram_.ok() &&
               particleProgram_.ok();
    }
    // Draws every camera's view into the bound frame buffer of the given size.
    void Draw(const SceneDrawList& list, int width, int height);

private:
    void DrawView(const CameraView& view, const SceneLight& light, int width, int height);
    void DrawSky(const CameraView& view);
    static void SetViewUniforms(GlProgram& program, const CameraView& view, const SceneLight& light);
    void DrawMeshes(const CameraView& view, const SceneLight& light);
    void DrawTransparent(const CameraView& view);
    void DrawBatch(const MeshDraw& first, const std::vector<MeshInstance>& instances);
    void DrawParticles(const CameraView& view);

    GlTextureCache& textures_;
    GlProgram plainProgram_;
    GlProgram texturedProgram_;
    GlProgram cutoutProgram_;
    GlProgram skyProgram_;
    GlProgram particleProgram_;
    std::array<std::unique_ptr<GlMesh>, 6> meshes_;
    std::shared_ptr<const Texture2D> dot_;
    GLuint emptyVao_ = 0, particleVao_ = 0, particleBuffer_ = 0, repeatSampler_ = 0;
};

}  // namespace stel
