#include "engine/core/MonoBehaviour.h"

#include "engine/core/Engine.h"

namespace stel {

MonoBehaviour::~MonoBehaviour() = default;

void MonoBehaviour::Invoke(const std::string& methodName, float delay, std::function<void()> fn) {
    Engine::Get().AddInvoke(this, methodName, delay, 0.0f, std::move(fn));
}

void MonoBehaviour::InvokeRepeating(const std::string& methodName, float delay, float repeatRate,
                                    std::function<void()> fn) {
    Engine::Get().AddInvoke(this, methodName, delay, repeatRate, std::move(fn));
}

void MonoBehaviour::CancelInvoke() {
    Engine::Get().CancelInvokes(this, nullptr);
}
void MonoBehaviour::CancelInvoke(const std::string& methodName) {
    Engine::Get().CancelInvokes(this, &methodName);
}
bool MonoBehaviour::IsInvoking() const {
    return Engine::Get().HasInvoke(this, nullptr);
}
bool MonoBehaviour::IsInvoking(const std::string& methodName) const {
    return Engine::Get().HasInvoke(this, &methodName);
}

RoutineId MonoBehaviour::StartCoroutine(Routine routine) {
    return Engine::Get().StartRoutine(this, std::move(routine));
}
void MonoBehaviour::StopCoroutine(RoutineId id) {
    if (id != 0) Engine::Get().StopRoutines(this, id);
}
void MonoBehaviour::StopAllCoroutines() {
    Engine::Get().StopRoutines(this, 0);
}

}  // namespace stel
