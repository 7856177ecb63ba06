/*
 * Looks easing curves up in one constant table that ties each type to its name and its Tweeny
 * function. Evaluate and Name index the table by the type's number, while FromName searches it by
 * text. The table holds no changing state, so calls can come in any order. A new curve needs an
 * enum value and a table row at the same position.
 */
#include "engine/tween/Ease.h"

#include <tweeny/tweeny.h>
#include <array>

namespace stel {

namespace {

using Curve = float (*)(float position, float start, float end);

// One row of the table; the name is the text FromName accepts and Name returns.
struct Entry {
    EaseType type;
    std::string_view name;
    Curve curve;
};

// Turns a Tweeny easing class into a plain function pointer. The cast to Curve settles which form
// of run is meant, and float keeps the fractions between 0 and 1.
template <typename E>
constexpr Curve Of() {
    return static_cast<Curve>(&E::template run<float>);
}

using E = tweeny::easing;
// In the order of EaseType, so a type indexes its entry.
const std::array<Entry, 31> kCurves{{
    {EaseType::linear, "linear", Of<E::linearEasing>()},
    {EaseType::easeInQuad, "easeInQuad", Of<E::quadraticInEasing>()},
    {EaseType::easeOutQuad, "easeOutQuad", Of<E::quadraticOutEasing>()},
    {EaseType::easeInOutQuad, "easeInOutQuad", Of<E::quadraticInOutEasing>()},
    {EaseType::easeInCubic, "easeInCubic", Of<E::cubicInEasing>()},
    {EaseType::easeOutCubic, "easeOutCubic", Of<E::cubicOutEasing>()},
    {EaseType::easeInOutCubic, "easeInOutCubic", Of<E::cubicInOutEasing>()},
    {EaseType::easeInQuart, "easeInQuart", Of<E::quarticInEasing>()},
    {EaseType::easeOutQuart, "easeOutQuart", Of<E::quarticOutEasing>()},
    {EaseType::easeInOutQuart, "easeInOutQuart", Of<E::quarticInOutEasing>()},
    {EaseType::easeInQuint, "easeInQuint", Of<E::quinticInEasing>()},
    {EaseType::easeOutQuint, "easeOutQuint", Of<E::quinticOutEasing>()},
    {EaseType::easeInOutQuint, "easeInOutQuint", Of<E::quinticInOutEasing>()},
    {EaseType::easeInSine, "easeInSine", Of<E::sinusoidalInEasing>()},
    {EaseType::easeOutSine, "easeOutSine", Of<E::sinusoidalOutEasing>()},
    {EaseType::easeInOutSine, "easeInOutSine", Of<E::sinusoidalInOutEasing>()},
    {EaseType::easeInExpo, "easeInExpo", Of<E::exponentialInEasing>()},
    {EaseType::easeOutExpo, "easeOutExpo", Of<E::exponentialOutEasing>()},
    {EaseType::easeInOutExpo, "easeInOutExpo", Of<E::exponentialInOutEasing>()},
    {EaseType::easeInCirc, "easeInCirc", Of<E::circularInEasing>()},
    {EaseType::easeOutCirc, "easeOutCirc", Of<E::circularOutEasing>()},
    {EaseType::easeInOutCirc, "easeInOutCirc", Of<E::circularInOutEasing>()},
    {EaseType::easeInBounce, "easeInBounce", Of<E::bounceInEasing>()},
    {EaseType::easeOutBounce, "easeOutBounce", Of<E::bounceOutEasing>()},
    {EaseType::easeInOutBounce, "easeInOutBounce", Of<E::bounceInOutEasing>()},
    {EaseType::easeInBack, "easeInBack", Of<E::backInEasing>()},
    {EaseType::easeOutBack, "easeOutBack", Of<E::backOutEasing>()},
    {EaseType::easeInOutBack, "easeInOutBack", Of<E::backInOutEasing>()},
    {EaseType::easeInElastic, "easeInElastic", Of<E::elasticInEasing>()},
    {EaseType::easeOutElastic, "easeOutElastic", Of<E::elasticOutEasing>()},
    {EaseType::easeInOutElastic, "easeInOutElastic", Of<E::elasticInOutEasing>()},
}};

// easeInQuad has the number 1 and so finds the second row. A number outside 0 to 30, as from a bad
// cast, makes at() throw std::out_of_range.
const Entry& EntryOf(EaseType type) {
    return kCurves.at(static_cast<std::size_t>(type));
}

}  // namespace

float Ease::Evaluate(EaseType type, float t) {
    // The exponential curves of the equations stop just short of their ends; pin the ends exactly.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Runs from 0 to 1, so the result is the share itself: easeInQuad at t = 0.5 gives 0.25. The
    // back and elastic curves leave the range 0..1 on the way, so callers must not count on a
    // clamped result.
    return EntryOf(type).curve(t, 0.0f, 1.0f);
}

// The match is exact and case-sensitive: "EaseInQuad" finds nothing.
std::optional<EaseType> Ease::FromName(std::string_view name) {
    for (const Entry& e : kCurves)
        if (e.name == name) return e.type;
    return std::nullopt;
}

// The view points at a string literal, so it stays valid for the whole run of the program.
std::string_view Ease::Name(EaseType type) {
    return EntryOf(type).name;
}

}  // namespace stel
