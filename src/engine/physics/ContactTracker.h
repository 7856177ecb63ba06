#pragma once
// Turns the touching pairs of each step into enter and exit callbacks. Private to the physics library.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

class btDispatcher;

namespace stel {

class ContactTracker {
public:
    // Compares this step's pairs with the last step's and raises the callbacks.
    void Update(btDispatcher& dispatcher);
    // Forgets every pair without callbacks (a scene is going away).
    void Clear() { touching_.clear(); }

private:
    // The velocity of the collider's body before the step; zero for a static collider.
    static Vector3 VelocityOf(const Collider* c);
    using Key = std::pair<std::int64_t, std::int64_t>;
    struct Pair {
        Ref<Collider> first, second;
        std::vector<ContactPoint> contacts;  // seen from first
    };
    enum class Phase { Enter, Exit };
    struct Event {
        Phase phase;
        Pair pair;
    };

    std::map<Key, Pair> Collect(btDispatcher& dispatcher) const;
    static void Raise(const Event& event);
    static void Deliver(Phase phase, Collider* self, Collider* other,
                        const std::vector<ContactPoint>& contacts, bool flip);

    std::map<Key, Pair> touching_;
};

}  // namespace stel
