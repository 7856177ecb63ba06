#pragma once
// A choice among options of text and picture. A click opens the list below the caption (above it when
// there is more room there), as many rows as the canvas has room for; the wheel or a drag scrolls a
// longer list. A click on a row chooses it, a click anywhere else closes the list.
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

    // The chosen option; -1 once ClearChoice has been called, until the next choice.
    int value() const { return value_; }
    // Clamped to the options; raises onValueChanged when it changes, and shows the chosen option.
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    // No option of the list is the choice (a filter hid it); the caption keeps what it shows, and any
    // row chosen next raises onValueChanged.
    void ClearChoice() { value_ = -1; }
    // Puts the chosen option's text and picture on the caption (empty when there is no such option;
    // unchanged while no option is the choice).
    void RefreshShownValue();
    void AddOptions(const std::vector<OptionData>& more);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<SpritePtr>& pictures);
    // Empties the list; the value goes back to 0 without notice.
    void ClearOptions();

    bool isExpanded() const;
    // Opens the list scrolled so that the chosen row shows.
    void Show();
    void Hide();
    void OnPointerClick() override { Show(); }
    // The area the open list takes on the canvas.
    Rect ListRect() const;
    // Row i of the open list, on the canvas, where the scrolling puts it (it may lie outside ListRect).
    Rect OptionRect(int i) const;
    // The row shown under a canvas point, or -1.
    int OptionAt(Vector2 point) const;
    // Moves the list by that many rows (positive: towards the last), kept within the options.
    void ScrollRows(float rows);
    // Rows scrolled past the first: 0 shows the first option in the top row.
    float scrollRows() const { return scroll_; }
    float RowHeight() const;

private:
    struct Placement {
        int rows = 0;       // rows the list shows at once
        bool below = true;  // opens under the caption
    };
    Placement Place() const;
    float MaxScroll() const;
    void Set(int index, bool notify);
    int value_ = 0;
    float scroll_ = 0.0f;
};

}  // namespace stel
