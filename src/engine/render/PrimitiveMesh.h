#pragma once
// The built-in mesh shapes, sized as the reference engines size theirs.

namespace stel {

enum class PrimitiveMesh : int {
    Box = 0,       // 1 x 1 x 1, centred
    Sphere = 1,    // diameter 1
    Cylinder = 2,  // diameter 1, height 2 along y
    Disc = 3,      // diameter 1 in the x-y plane, facing -z (towards a camera looking down +z)
    Plane = 4,     // 10 x 10 in the x-z plane, facing +y
    Quad = 5,      // 1 x 1 in the x-y plane, facing -z
};

}  // namespace stel
