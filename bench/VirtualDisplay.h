#pragma once
// For benchmarks that draw in a real window: without a display the program runs itself again under a
// virtual X server with software OpenGL, the setting the game must keep 60 frames per second in.
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace stel::bench {

// True when there is a display to draw in; otherwise the program is run again under xvfb-run, which
// does not return, and false when it cannot be.
inline bool EnsureDisplay(char** argv) {
    if (std::getenv("DISPLAY")) return true;
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) return false;
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                            const_cast<char*>("-screen 0 1280x720x24")};
    for (char** a = argv; *a; ++a)
        args.push_back(*a);
    args.push_back(nullptr);
    execvp("xvfb-run", args.data());
    return false;
}

}  // namespace stel::bench
