#pragma once
// Draws the canvases' triangles over the scene, in screen pixels, clipped where a batch says so.
#include <unordered_map>

#include "engine/render/UiDrawList.h"
#include "engine/render/sdl/GlProgram.h"
#include "engine/render/sdl/GlTextureCache.h"

namespace stel {

class GlUiPass {
public:
    explicit GlUiPass(GlTextureCache& textures);
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    bool ok() const { return program_.ok(); }
    void Draw(const UiDrawList& list, int width, int height);

private:
    GLuint Texture(const UiBatch& batch);

    GlTextureCache& textures_;
    GlProgram program_;
    GLuint vao_ = 0, buffer_ = 0, sampler_ = 0;
    std::unordered_map<const Texture2D*, int> versions_;
};

}  // namespace stel
