#pragma once
// Markers the scene editor reads; they change nothing at run time.

namespace stel {

struct ReadOnlyAttribute {};
struct ReadOnlyInInspectorAttribute {};

struct PreviewSpriteAttribute {
    float height = 64.0f;  // of the preview, in editor pixels
};

}  // namespace stel
