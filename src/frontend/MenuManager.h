#pragma once
// A menu that quits on the back key and loads the two race scenes of its buttons.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class MenuManager : public MonoBehaviour {
public:
    static constexpr const char* CarScene = "Race_Track_01";
    static constexpr const char* BikeScene = "Race_Track_02-2";

    void Update() override;
    void playCarScene();
    void playBikeScene();
};

}  // namespace stel
