#pragma once
// Mixed into a behaviour that answers animation events: it registers its handlers by name, as a clip's
// events name them ("OnSpeedUPAnimation"). Handlers are member functions, so a copied behaviour answers
// on its own behalf.
#include <functional>
#include <map>
#include <string>

namespace stel {

class AnimationEventHandlers {
public:
    virtual ~AnimationEventHandlers() = default;

    // Runs the handler registered under name; false when there is none.
    bool HandleAnimationEvent(const std::string& functionName);

protected:
    template <typename T>
    void RegisterAnimationEvent(const std::string& functionName, void (T::*handler)()) {
        handlers_[functionName] = [handler](AnimationEventHandlers& self) {
            (dynamic_cast<T&>(self).*handler)();
        };
    }

private:
    std::map<std::string, std::function<void(AnimationEventHandlers&)>> handlers_;
};

}  // namespace stel
