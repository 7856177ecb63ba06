#pragma once
// The off-screen picture each frame is drawn into, then copied to the window; it keeps the last frame
// for screenshots whatever the window system does with its own buffers.
#include "engine/platform/Texture2D.h"
#include "engine/render/sdl/Gl.h"

namespace stel {

class GlFrameTarget {
public:
    GlFrameTarget() = default;
    ~GlFrameTarget();
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;

    // Makes the target this size (keeping it when it already is); false when the driver refuses.
    bool Resize(int width, int height);
    void Bind() const;
    // Copies the frame to the window's buffer.
    void BlitToWindow(int windowWidth, int windowHeight) const;
    Texture2D Read() const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace stel
