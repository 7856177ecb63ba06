/*
 * Schedules its own object's destruction, m_Lifetime seconds after Start.
 */
#include "match_ui/InGameNotification.h"

#include "engine/core/GameObject.h"

namespace stel {

void InGameNotification::Start() {
    Destroy(gameObject(), m_Lifetime);
}

}  // namespace stel
