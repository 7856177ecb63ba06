/*
 * Draws a list of textured triangle batches with one shader, one vertex array and one buffer that
 * is refilled for each batch. Draw sets the shared state once, then walks the batches in list
 * order, so later ones blend over earlier ones. Texture ids come from the shared texture cache,
 * which must outlive this pass, and a version number per picture decides when its pixels are
 * uploaded again.
 */
#include "engine/render/sdl/GlUiPass.h"

#include <cmath>
#include <cstddef>

namespace stel {

namespace {
// Pixels become clip coordinates with the origin at the lower left: on a screen 800 wide, x = 0
// gives -1, x = 400 gives 0 and x = 800 gives 1.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
})";

const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); })";
}  // namespace

GlUiPass::GlUiPass(GlTextureCache& textures) : textures_(textures), program_(kVertex, kFragment) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    // Sprites do not repeat: clamping keeps their edges clean.
    sampler_ = GlTextureCache::MakeSampler(GL_CLAMP_TO_EDGE);
}

GlUiPass::~GlUiPass() {
    glDeleteSamplers(1, &sampler_);
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

// Get comes first so that the cache has an entry for Refresh to update. A picture seen here for
// the first time only has its version noted; a later batch with a different version triggers the
// upload into the same id.
GLuint GlUiPass::Texture(const UiBatch& batch) {
    GLuint id = textures_.Get(batch.texture);
    if (batch.texture) {
        auto [it, added] = versions_.try_emplace(batch.texture.get(), batch.textureVersion);
        if (!added && it->second != batch.textureVersion) {
            textures_.Refresh(batch.texture.get());
            it->second = batch.textureVersion;
        }
    }
    return id;
}

void GlUiPass::Draw(const UiDrawList& list, int width, int height) {
    if (list.batches.empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set("uScreen", Vector2{static_cast<float>(width), static_cast<float>(height)});
    program_.Set("uTexture", 0);
    // While bound, the sampler overrides the texture's own settings, which repeat.
    glBindSampler(0, sampler_);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // The vertex array does not record this binding, and glBufferData below writes to whatever
    // buffer is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (const UiBatch& batch : list.batches) {
        if (batch.vertices.empty()) continue;
        if (batch.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // The scissor box takes whole pixels from the lower left, like the vertices: x = 10.5
            // becomes 10 and a width of 20.2 becomes 21.
            glScissor(static_cast<GLint>(std::floor(batch.clip.x)),
                      static_cast<GLint>(std::floor(batch.clip.y)),
                      static_cast<GLsizei>(std::ceil(batch.clip.width)),
                      static_cast<GLsizei>(std::ceil(batch.clip.height)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, Texture(batch));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(UiVertex)),
                     batch.vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
    }
    glBindVertexArray(0);
    // A sampler left on unit 0 would go on overriding the wrap of textures drawn later, and a
    // scissor left on would cut later draws and clears.
    glBindSampler(0, 0);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace stel
