#pragma once
// A choice among options of text and picture. A click opens the list below the caption; a click on a
// row chooses it, a click anywhere else closes the list.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ClickHandler.h"
#include "engine/ui/Event.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"

namespace stel {

class Text;
class Image;

class Dropdown : public Selectable, public ClickHandler {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };

    // Game code may replace the options freely; RefreshShownValue shows the change.
    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    // Height of a row of the open list in canvas units; 0 uses the caption's height.
    float itemHeight = 0.0f;
    Event<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; raises onValueChanged when it changes, and shows the chosen option.
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    // Puts the chosen option's text and picture on the caption (empty when there is no such option).
    void RefreshShownValue();
    void AddOptions(const std::vector<OptionData>& more);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<SpritePtr>& pictures);
    // Empties the list; the value goes back to 0 without notice.
    void ClearOptions();

    bool isExpanded() const;
    void Show();
    void Hide();
    void OnPointerClick() override { Show(); }
    // Row i of the open list, on the canvas.
    Rect OptionRect(int i) const;
    // The row under a canvas point, or -1.
    int OptionAt(Vector2 point) const;

private:
    void Set(int index, bool notify);
    int value_ = 0;
};

}  // namespace stel
