/*
 * Splits the children into columns and rows of equal cells and gives each child one cell. GridSize
 * picks the counts, BlockSize turns them into a size with gaps only between cells, and Arrange
 * aligns that block in the area before walking the children by index.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace stel {

namespace {
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}
}  // namespace

std::pair<int, int> GridLayoutGroup::GridSize(int n, Rect area) const {
    int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) return {count, CeilDiv(n, count)};
    if (constraint == Constraint::FixedRowCount) return {CeilDiv(n, count), count};
    float step = cellSize.x + spacing.x;
    // A row has one gap fewer than cells, so one gap is added to the width before dividing: width
    // 320, cell 100 and gap 10 give 330 / 110 = 3 columns. The 0.001 keeps rounding from losing a
    // column that fits exactly.
    int columns = step > 0 ? static_cast<int>(std::floor((area.width + spacing.x + 0.001f) / step)) : 1;
    columns = std::clamp(columns, 1, std::max(n, 1));
    return {columns, CeilDiv(n, columns)};
}

Vector2 GridLayoutGroup::BlockSize(const std::vector<RectTransform*>& children, Rect area) const {
    int n = static_cast<int>(children.size());
    if (n == 0) return {};
    auto [columns, rows] = GridSize(n, area);
    return {columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Rect area) {
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    auto [columns, rows] = GridSize(n, area);
    Vector2 block = BlockSize(children, area);
    Vector2 topLeft = BlockTopLeft(area, block);
    for (int i = 0; i < n; ++i) {
        bool byRow = startAxis == Axis::Horizontal;
        int column = byRow ? i % columns : i / rows;
        int row = byRow ? i / columns : i % rows;
        float x = topLeft.x + column * (cellSize.x + spacing.x);
        float top = topLeft.y - row * (cellSize.y + spacing.y);
        Place(children[i], {x, top - cellSize.y, cellSize.x, cellSize.y});
    }
}

}  // namespace stel
