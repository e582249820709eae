/*
 * Lays the children out in two passes: the first measures the rows, the second walks a pen over
 * them. The object's own size and scale are settled in between, since alignment needs to know the
 * room that is left. Each call measures afresh, so nothing is kept between frames.
 */
#include "Engine/UI/LayoutGroup.h"

namespace Engine {

void LayoutGroup::Rebuild() {
    Object& root = Root();
    const std::size_t perRow = flow == Flow::Row ? SIZE_MAX : flow == Flow::Column ? 1 : std::max(columns, 1);
    std::vector<Object*> items;
    std::vector<Vec2> rowSizes;
    root.ForEachChild([&](Object& child) {
        if (!child.IsActiveSelf() || child.ignoresLayout) {
            return;
        }
        // A fitting inner layout changes its own size, so it must run before that size is measured
        // here.
        if (LayoutGroup* inner = child.Get<LayoutGroup>(); inner && (inner->fitsWidth || inner->fitsHeight)) {
            inner->Rebuild();
        }
        if (items.size() % perRow == 0) {
            // Starting at minus one gap cancels the gap added before the first child: widths 100
            // and 50 with spacing 10 give -10 + 110 + 60 = 160.
            rowSizes.push_back({-spacing, 0});
        }
        rowSizes.back() = {rowSizes.back().x + spacing + child.sizeDelta.x,
                           std::max(rowSizes.back().y, child.sizeDelta.y)};
        items.push_back(&child);
    });

    Vec2 content{0, rowSizes.empty() ? 0 : -spacing};
    for (const Vec2 row : rowSizes) {
        content = {std::max(content.x, row.x), content.y + spacing + row.y};
    }
    const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};
    root.sizeDelta = {fitsWidth ? content.x + margins.x : root.sizeDelta.x,
                      fitsHeight ? content.y + margins.y : root.sizeDelta.y};
    const Vec2 room = root.Size() - margins;
    if (shrinksToFit) {
        root.localScale = Vec2::All(content.x > room.x ? room.x / content.x : 1);
    }

    // The pen is measured from the top left corner.
    Vec2 pen{0, -padding.top - (room.y - content.y) * (1 - alignment.y)};
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Vec2 row = rowSizes[index / perRow];
        if (index % perRow == 0) {
            pen.x = padding.left + (room.x - row.x) * alignment.x;
            pen.y -= index == 0 ? 0 : rowSizes[index / perRow - 1].y + spacing;
        }
        Object& item = *items[index];
        // Centres the child in its row: with the pen at 0, a child 40 high in a row of 100 has its
        // bottom at -70 and its top at -30.
        const Vec2 bottomLeft{pen.x, pen.y - (row.y + item.sizeDelta.y) / 2};
        item.At(Anchor::TopLeft, bottomLeft + item.sizeDelta * item.pivot);
        pen.x += item.sizeDelta.x + spacing;
    }
}

}  // namespace Engine
