#include "engine/render/sdl/GlTextureCache.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/render/MipChain.h"

namespace stel {

GlTextureCache::GlTextureCache() {
    Texture2D white(1, 1);
    white.SetPixel(0, 0, {255, 255, 255, 255});
    white_ = Upload(white, 0);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, e] : entries_)
        glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::Upload(const Texture2D& picture, GLuint reuse) {
    GLuint id = reuse;
    if (!id) glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // Rows are stored from the top; texture coordinate v = 0 is the bottom, so the rows go up mirrored.
    const int w = picture.width(), h = picture.height();
    const std::vector<Color32>& rows = picture.GetPixels32();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    for (int y = 0; y < h; ++y)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, h - 1 - y, w, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        rows.data() + static_cast<std::size_t>(y) * w);
    if (w == 1 && h == 1) return id;
    // The smaller levels are made here, not by glGenerateMipmap: a software renderer makes each level
    // with a draw of its own and waits for its threads to finish it, milliseconds for every picture,
    // which were most of the wait for the first frame. The first is made from the picture read
    // bottom-up, as the texture holds it; each goes up before the next is made, so that no copy of
    // the picture and no more than two smaller levels are held at once.
    MipLevel level = MipChain::Half(rows.data() + static_cast<std::size_t>(h - 1) * w, -w, w, h);
    for (int n = 1;; ++n) {
        glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
        if (level.width == 1 && level.height == 1) return id;
        level = MipChain::Half(level.pixels.data(), level.width, level.height);
    }
}

GLuint GlTextureCache::Get(const std::shared_ptr<const Texture2D>& picture) {
    if (!picture) return white_;
    auto it = entries_.find(picture.get());
    // A new picture can get the address of a freed one before Sweep runs, so the entry counts only
    // if its weak pointer still leads to this very picture.
    if (it != entries_.end() && !it->second.picture.expired() && it->second.picture.lock() == picture)
        return it->second.id;
    // A stale entry hands its texture id on, since overwriting the entry would otherwise leak it.
    GLuint reuse = it != entries_.end() ? it->second.id : 0;
    GLuint id = Upload(*picture, reuse);
    entries_[picture.get()] = Entry{picture, id, AnyClear(*picture)};
    return id;
}

void GlTextureCache::Refresh(const Texture2D* picture) {
    auto it = entries_.find(picture);
    if (it == entries_.end()) return;
    if (auto alive = it->second.picture.lock()) {
        Upload(*alive, it->second.id);
        it->second.clear = AnyClear(*alive);
    }
}

bool GlTextureCache::HasClearPixels(const Texture2D* picture) const {
    auto it = entries_.find(picture);
    // A picture without an entry counts as having clear pixels.
    return it == entries_.end() || it->second.clear;
}

bool GlTextureCache::AnyClear(const Texture2D& picture) {
    const auto& px = picture.GetPixels32();
    return std::any_of(px.begin(), px.end(), [](const Color32& c) { return c.a < 255; });
}

void GlTextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.picture.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

GLuint GlTextureCache::MakeSampler(GLint wrap) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    return sampler;
}

}  // namespace stel
