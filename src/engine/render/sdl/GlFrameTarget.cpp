/*
 * Holds a framebuffer with a colour and a depth renderbuffer, rebuilt only when the size changes.
 * A frame goes through Resize, Bind, the drawing and BlitToWindow; Read can then fetch the colours
 * for as long as the size stays the same. All of it needs the GL context to be current.
 */
#include "engine/render/sdl/GlFrameTarget.h"

#include <algorithm>
#include <vector>

namespace stel {

GlFrameTarget::~GlFrameTarget() {
    Release();
}

// Zeroes the names and the size after deleting, so a second call does nothing and the next Resize
// builds afresh.
void GlFrameTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

// Sizes are raised to at least 1 before the comparison, so repeated calls with 0 keep the same
// 1-pixel target. A rebuild drops the old picture and leaves the window's framebuffer bound, so
// call Bind afterwards.
bool GlFrameTarget::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (framebuffer_ && width == width_ && height == height_) return true;
    Release();
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Depth alone: nothing draws with stencil, and a depth clear beside stencil bits keeps them pixel by
    // pixel.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Release();
        return false;
    }
    // Recorded only once the framebuffer is complete; after a failure the size stays 0.
    width_ = width;
    height_ = height;
    return true;
}

void GlFrameTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void GlFrameTarget::BlitToWindow(int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Same size (the usual case) copies pixel for pixel, which software renderers do fastest.
    GLenum filter = windowWidth == width_ && windowHeight == height_ ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, filter);
    // Puts both the read and the draw binding back to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Texture2D GlFrameTarget::Read() const {
    // Without a framebuffer the result is a 1 by 1 picture, as the sizes are then 0.
    Texture2D picture(std::max(width_, 1), std::max(height_, 1));
    if (!framebuffer_) return picture;
    std::vector<Color32> rows(static_cast<std::size_t>(width_) * height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL reads from the bottom row up; pictures store rows from the top.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // With a height of 3, picture row 0 takes GL row 2 and row 2 takes GL row 0.
            Color32 c = rows[static_cast<std::size_t>(height_ - 1 - y) * width_ + x];
            // Blending can leave any alpha in the target, but the picture is of an opaque screen.
            c.a = 255;
            picture.SetPixel(x, y, c);
        }
    return picture;
}

}  // namespace stel
