/*
 * Forwards a behaviour's delayed calls and coroutines to the engine's shared lists, passing this
 * as the owner so that cancelling or querying touches only its own entries.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/Engine.h"

namespace stel {

MonoBehaviour::~MonoBehaviour() = default;

void MonoBehaviour::Invoke(const std::string& methodName, float delay, std::function<void()> fn) {
    Engine& engine = Engine::Get();
    // The due time is absolute: a delay of 3 at scaled time 12 gives 15. The zero stands where
    // InvokeRepeating passes its rate.
    engine.invokes().Add(this, methodName, engine.scaledTime() + delay, 0.0f, std::move(fn));
}

void MonoBehaviour::InvokeRepeating(const std::string& methodName, float delay, float repeatRate,
                                    std::function<void()> fn) {
    Engine& engine = Engine::Get();
    engine.invokes().Add(this, methodName, engine.scaledTime() + delay, repeatRate, std::move(fn));
}

void MonoBehaviour::CancelInvoke() {
    // A null name covers all of this behaviour's calls; the overload below passes a pointer to one
    // name.
    Engine::Get().invokes().Cancel(this, nullptr);
}
void MonoBehaviour::CancelInvoke(const std::string& methodName) {
    Engine::Get().invokes().Cancel(this, &methodName);
}
bool MonoBehaviour::IsInvoking() const {
    return Engine::Get().invokes().Has(this, nullptr);
}
bool MonoBehaviour::IsInvoking(const std::string& methodName) const {
    return Engine::Get().invokes().Has(this, &methodName);
}

RoutineId MonoBehaviour::StartCoroutine(Routine routine) {
    return Engine::Get().routines().Start(this, std::move(routine));
}
void MonoBehaviour::StopCoroutine(RoutineId id) {
    // StopAllCoroutines passes 0 to mean all, so an empty handle must not get through.
    if (id != 0) Engine::Get().routines().Stop(this, id);
}
void MonoBehaviour::StopAllCoroutines() {
    Engine::Get().routines().Stop(this, 0);
}

}  // namespace stel
