/*
 * Takes the label's current text as the story, clears the label and adds the text back from a
 * coroutine while the sound plays. Starting again stops the running coroutine first, so two never
 * type into the label together.
 */
#include "frontend/UITextTypeWriter.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"

namespace stel {

namespace {
// Length of the UTF-8 sequence starting with this byte, so a character is never split.
size_t CharacterLength(unsigned char lead) {
    // The highest range is tested first: 0xC3 fails the first two tests and gives 2, while an
    // ASCII byte falls through to 1.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}
}  // namespace

void UITextTypeWriter::OnEnable() {
    if (isAutoPlay) StartTypeWriter();
}

void UITextTypeWriter::StartTypeWriter() {
    if (!txt) return;
    story = txt->text;
    txt->text.clear();
    StopAllCoroutines();
    StartCoroutine(PlayText());
}

Routine UITextTypeWriter::PlayText() {
    if (typeWriterSound) typeWriterSound->Play();
    for (size_t at = 0; at < story.size();) {
        const size_t length =
            std::min(CharacterLength(static_cast<unsigned char>(story[at])), story.size() - at);
        if (txt) txt->text += story.substr(at, length);
        at += length;
        co_await Wait(0.03f);
    }
    if (typeWriterSound) typeWriterSound->Stop();
}

}  // namespace stel
