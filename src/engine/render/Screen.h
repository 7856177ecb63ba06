#pragma once
// The size of the drawing surface in pixels; the display keeps it current, headless runs keep 1280 x 720.

namespace stel {

struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static inline bool fullScreen = false;
};

}  // namespace stel
