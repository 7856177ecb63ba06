/*
 * Edits a line of text around a caret counted in characters, while the string itself is cut at
 * byte offsets found through Utf8. Typed text and deletions go through Replace and then Set, which
 * stores the text, shows it and notifies. Focus is held by the EventSystem, which passes keys to
 * the field that has it.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace stel {

void InputField::Set(const std::string& value, bool notify) {
    std::string cut = characterLimit > 0 ? Utf8::Prefix(value, characterLimit) : value;
    // Unchanged text stops here, without redrawing or raising an event.
    if (cut == text_) return;
    text_ = std::move(cut);
    // A shorter text pulls the caret back to its end.
    caret_ = std::min(caret_, Utf8::Length(text_));
    ShowText();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::ShowText() {
    // What is typed shows as typed, as the caret places it.
    if (textComponent) {
        textComponent->supportRichText = false;
        textComponent->text = text_;
    }
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, Utf8::Length(text_));
}

bool InputField::isFocused() const {
    auto* events = Engine::Exists() ? Engine::Get().FindSystem<EventSystem>() : nullptr;
    return events && events->focused() == this;
}

void InputField::ActivateInputField() {
    // A field that already has the focus returns here, so its caret stays put.
    if (!AcceptsInput() || !Engine::Exists() || isFocused()) return;
    Engine::Get().GetSystem<EventSystem>().SetFocus(this);
    caret_ = Utf8::Length(text_);
}

void InputField::DeactivateInputField() {
    // Only the focused field may clear the focus; doing so raises its onEndEdit.
    if (isFocused()) Engine::Get().GetSystem<EventSystem>().SetFocus(nullptr);
}

void InputField::Replace(int from, int to, const std::string& insert) {
    std::size_t a = Utf8::Offset(text_, from), b = Utf8::Offset(text_, to);
    std::string room = insert;
    if (characterLimit > 0) {
        // With a limit of 5 and "abcd" present, one character is left, so inserting "xy" adds only
        // "x". A text already over the limit gives a negative number, treated as 0.
        int left = characterLimit - (Utf8::Length(text_) - (to - from));
        room = Utf8::Prefix(insert, std::max(left, 0));
    }
    std::string next = text_.substr(0, a) + room + text_.substr(b);
    // Set before the text changes, so onValueChanged listeners see the caret in its new place.
    caret_ = from + Utf8::Length(room);
    Set(next, true);
}

void InputField::ProcessText(const std::string& utf8) {
    if (AcceptsInput()) Replace(caret_, caret_, utf8);
}

void InputField::ProcessKey(EditKey key) {
    if (!AcceptsInput()) return;
    int length = Utf8::Length(text_);
    switch (key) {
        case EditKey::Backspace:
            // Replace does not check its range, so the ends are tested here and for Delete; the
            // arrow keys rely on SetCaretPosition to clamp.
            if (caret_ > 0) Replace(caret_ - 1, caret_, "");
            break;
        case EditKey::Delete:
            if (caret_ < length) Replace(caret_, caret_ + 1, "");
            break;
        case EditKey::Left:
            SetCaretPosition(caret_ - 1);
            break;
        case EditKey::Right:
            SetCaretPosition(caret_ + 1);
            break;
        case EditKey::Home:
            caret_ = 0;
            break;
        case EditKey::End:
            caret_ = length;
            break;
        case EditKey::Submit:
            DeactivateInputField();
            break;
    }
}

}  // namespace stel
