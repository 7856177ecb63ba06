#pragma once
// Children in a grid of equal cells, filled row by row (or column by column).
#include "engine/ui/LayoutGroup.h"

namespace stel {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis : int { Horizontal = 0, Vertical = 1 };
    enum class Constraint : int { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    // Horizontal fills a row before starting the next.
    Axis startAxis = Axis::Horizontal;
    // Flexible fits as many columns as the width allows.
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

protected:
    Vector2 BlockSize(const std::vector<RectTransform*>& children, Rect area) const override;
    void Arrange(const std::vector<RectTransform*>& children, Rect area) override;

private:
    // Columns and rows for n children.
    std::pair<int, int> GridSize(int n, Rect area) const;
};

}  // namespace stel
