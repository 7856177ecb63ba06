#pragma once
// A list of callbacks a widget raises, the way scene-wired events work: listeners run in the order they
// were added, and a listener added or removed while the event runs takes effect from the next call.
#include <functional>
#include <utility>
#include <vector>

namespace stel {

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    // Copies of an event (a copied template's widget) keep the listeners; a listener that captures a Ref
    // to a part of the template calls the copy's part, since Refs are redirected while copying.
    ListenerId AddListener(Listener fn) {
        listeners_.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }
    // False when no listener has that id.
    bool RemoveListener(ListenerId id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (it->id == id) {
                listeners_.erase(it);
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot)
            e.fn(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace stel
