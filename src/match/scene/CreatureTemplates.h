#pragma once
// The creatures a hunting level places: bodies of primitives with legs that run and a head that grazes,
// scoring more the higher the hit (body, neck, head). A head shot fells any of them.
namespace stel {

class GameObject;

class CreatureTemplates {
public:
    static constexpr int BodyScore = 6;
    static constexpr int NeckScore = 8;
    static constexpr int HeadScore = 10;
    static constexpr float Height = 1.4f;        // the standing deer, feet to the top of its capsule
    static constexpr float RabbitHeight = 0.5f;  // the golden rabbit, the same way

    // A deer that wanders with Enemy on a character controller.
    static GameObject* Deer();
    // The rare golden rabbit, small and quick, hopping about its own patch.
    static GameObject* GoldenRabbit();
    // Feet to the top of the capsule the creature stands in; 0 for anything else.
    static float StandingHeight(const GameObject& creature);
};

}  // namespace stel
