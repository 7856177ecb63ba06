/*
 * Finds the running engine's capture system and hands its pending screenshot request over once.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Engine.h"

namespace stel {

ScreenCapture& ScreenCapture::current() {
    return Engine::Get().GetSystem<ScreenCapture>();
}

std::optional<ScreenCapture::Shot> ScreenCapture::TakeRequest() {
    std::optional<Shot> shot = std::move(pending_);
    // A moved-from optional still holds a value, so without this the shot would be taken again.
    pending_.reset();
    return shot;
}

}  // namespace stel
