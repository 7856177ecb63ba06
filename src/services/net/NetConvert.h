#pragma once
// Between the engine's vector types and the wire's, and typed reads of remote-call arguments.
#include "engine/core/Math.h"
#include "services/net/NetValue.h"

namespace stel {

inline NetVector3 ToNet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline NetQuaternion ToNet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 FromNet(const NetVector3& v) {
    return {v.x, v.y, v.z};
}
inline Quaternion FromNet(const NetQuaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

// Argument i as T, or fallback when it is missing or of another type.
template <class T>
T ArgAs(const NetArgs& args, size_t i, T fallback = T{}) {
    if (i >= args.size()) return fallback;
    if constexpr (std::is_same_v<T, Vector3>) {
        const auto* v = std::get_if<NetVector3>(&args[i]);
        return v ? FromNet(*v) : fallback;
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        const auto* q = std::get_if<NetQuaternion>(&args[i]);
        return q ? FromNet(*q) : fallback;
    } else {
        const auto* v = std::get_if<T>(&args[i]);
        return v ? *v : fallback;
    }
}

}  // namespace stel
