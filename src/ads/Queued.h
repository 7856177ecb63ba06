#pragma once
// Ad network events arrive on the SDK's thread. Queued(component, step) makes a handler that moves
// the step to the main thread's queue, where it runs on the next frame if the component still exists.
// The component's handle is shared, never copied off the main thread.
#include <memory>
#include <utility>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Object.h"

namespace stel {

template <typename T, typename Step>
auto Queued(T* component, Step step) {
    auto target = std::make_shared<const std::pair<Ref<T>, Step>>(Ref<T>(component), std::move(step));
    return [target](auto... args) {
        MainThreadDispatcher::Enqueue([target, args...] {
            if (T* t = target->first.get()) target->second(*t, args...);
        });
    };
}

}  // namespace stel
