#pragma once
// The creatures a hunting level places: bodies of primitives with legs that run and a head that grazes,
// scoring more the higher the hit (body, neck, head).
namespace stel {

class GameObject;

class CreatureTemplates {
public:
    static constexpr int BodyScore = 6;
    static constexpr int NeckScore = 8;
    static constexpr int HeadScore = 10;
    static constexpr float Height = 1.4f;  // the standing creature, feet to the top of its capsule

    // A deer that wanders with Enemy on a character controller.
    static GameObject* Deer();
};

}  // namespace stel
