#include "engine/anim/AnimationEventHandlers.h"

namespace stel {

bool AnimationEventHandlers::HandleAnimationEvent(const std::string& functionName) {
    auto it = handlers_.find(functionName);
    if (it == handlers_.end()) return false;
    auto handler = it->second;  // the handler may register others
    handler(*this);
    return true;
}

}  // namespace stel
