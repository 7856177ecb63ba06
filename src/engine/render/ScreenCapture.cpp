/*
 * Finds the engine's capture queue and hands its pending path out once.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Engine.h"

namespace stel {

ScreenCapture& ScreenCapture::current() {
    return Engine::Get().GetSystem<ScreenCapture>();
}

std::optional<std::string> ScreenCapture::TakeRequest() {
    std::optional<std::string> path = std::move(pending_);
    // A moved-from optional still counts as full.
    pending_.reset();
    return path;
}

}  // namespace stel
