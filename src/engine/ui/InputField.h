#pragma once
// A one-line text entry. Text arrives as UTF-8; the character limit and the caret count characters,
// not bytes. A click focuses it; text then goes to it until it is submitted or something else is clicked.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/ClickHandler.h"
#include "engine/ui/EditKey.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace stel {

class Text;
class Graphic;

class InputField : public Selectable, public ClickHandler {
public:
    // At most this many characters; 0 for no limit.
    int characterLimit = 0;
    // The label that shows the text, kept in step with it.
    Ref<Text> textComponent;
    // Shown while the text is empty.
    Ref<Graphic> placeholder;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the character limit; raises onValueChanged when the text changes.
    void SetText(const std::string& value) { Set(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Set(value, false); }

    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);

    bool isFocused() const;
    void ActivateInputField();
    // Ends editing: raises onEndEdit with the text when the field had the focus.
    void DeactivateInputField();
    void OnPointerClick() override { ActivateInputField(); }

    // Typed text, inserted at the caret as far as the limit allows.
    void ProcessText(const std::string& utf8);
    void ProcessKey(EditKey key);

private:
    void Set(const std::string& value, bool notify);
    void Replace(int from, int to, const std::string& insert);
    void ShowText();
    std::string text_;
    int caret_ = 0;
};

}  // namespace stel
