#pragma once
// A small range built from primitives, for looking at the renderer without the match: ground, sky,
// a target on its stand, bottles, distance boards, a light, fog, a smoke puff.
namespace stel {

class ShowcaseScene {
public:
    // Builds the objects into the running engine's active scene.
    static void Build();
};

}  // namespace stel
