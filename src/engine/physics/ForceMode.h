#pragma once

namespace stel {

// How Rigidbody::AddForce reads its vector.
enum class ForceMode : int {
    Force = 0,           // newtons, over the step, scaled by mass
    Impulse = 1,         // newton-seconds, at once, scaled by mass
    VelocityChange = 5,  // metres per second, at once, whatever the mass
    Acceleration = 6,    // metres per second squared, over the step, whatever the mass
};

}  // namespace stel
