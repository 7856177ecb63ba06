#pragma once
// How a mesh looks: colour, an optional texture and named shader values. Renderers may share one, so a
// flag set on a shared material shows on every renderer that uses it.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Texture2D.h"

namespace stel {

class Material {
public:
    Color color = Color::white();
    std::shared_ptr<const Texture2D> mainTexture;  // null: colour only
    Vector2 mainTextureScale = Vector2::one();     // tiling
    bool unlit = false;                            // ignores the light and fog (sky domes, screens)

    // Named shader values. "_Progress" in [0, 1] hides the mesh from the top down: 1 hides it all, 0 none.
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? fallback : it->second;
    }
    bool HasProperty(const std::string& name) const { return floats_.count(name) > 0; }
    // How much of the mesh "_Progress" hides, 0 to 1, or below 0 when nothing is revealed. With
    // "_ProgressHidden" and "_ProgressShown" set, "_Progress" runs between those two values instead
    // (an island object builds from 5 down to 1).
    float RevealProgress() const {
        const float progress = GetFloat("_Progress", -1.0f);
        if (!HasProperty("_Progress") || !HasProperty("_ProgressHidden") || !HasProperty("_ProgressShown"))
            return progress;
        const float hidden = GetFloat("_ProgressHidden"), shown = GetFloat("_ProgressShown");
        return hidden == shown ? 0.0f : Mathf::Clamp01((progress - shown) / (hidden - shown));
    }

private:
    std::map<std::string, float> floats_;
};

}  // namespace stel
