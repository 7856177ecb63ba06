#pragma once
// Types a label's text out again, one character every 0.03 s, with a typing sound.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;
class AudioSource;

class UITextTypeWriter : public MonoBehaviour {
public:
    Ref<Text> txt;
    std::string story;
    Ref<AudioSource> typeWriterSound;
    bool isAutoPlay = false;

    void OnEnable() override;
    void StartTypeWriter();

private:
    Routine PlayText();
};

}  // namespace stel
