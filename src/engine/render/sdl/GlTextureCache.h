#pragma once
// GPU copies of pictures, made the first time one is drawn and dropped when the picture is freed.
// A picture whose pixels change after its first draw must be marked with Refresh.
#include <memory>
#include <unordered_map>

#include "engine/platform/Texture2D.h"
#include "engine/render/sdl/Gl.h"

namespace stel {

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GPU texture of a picture; a plain white one for null.
    GLuint Get(const std::shared_ptr<const Texture2D>& picture);
    void Refresh(const Texture2D* picture);
    // Whether a picture drawn before has pixels that are not fully opaque.
    bool HasClearPixels(const Texture2D* picture) const;
    // Frees textures whose pictures are gone; once a frame.
    void Sweep();
    // A sampler for the cached pictures: trilinear, with the given wrap on both axes.
    static GLuint MakeSampler(GLint wrap);

private:
    struct Entry {
        std::weak_ptr<const Texture2D> picture;
        GLuint id = 0;
        bool clear = false;  // some pixel is not fully opaque
    };
    static GLuint Upload(const Texture2D& picture, GLuint reuse);
    static bool AnyClear(const Texture2D& picture);

    std::unordered_map<const Texture2D*, Entry> entries_;
    GLuint white_ = 0;
};

}  // namespace stel
