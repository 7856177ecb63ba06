/*
 * Switches a component on or off, telling a running engine only when a MonoBehaviour's flag really
 * changes; being active also needs an object active in its hierarchy.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (auto* mb = dynamic_cast<MonoBehaviour*>(this); mb && Engine::Exists()) Engine::Get().RefreshLive(mb);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

}  // namespace stel
