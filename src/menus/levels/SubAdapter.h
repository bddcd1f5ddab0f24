#pragma once

#include "core/Records.h"
#include "engine/Geometry.h"
#include "menus/levels/ListAdapter.h"

/// Fills a list with the cards of one pack's levels. A level is open once the one before it is solved.
class SubAdapter : public ListAdapter {
public:
    SubAdapter(std::vector<SubCategoryItem> levels, engine::Size rowSize, int gridRows, int gridColumns)
        : levels(std::move(levels)), rowSize(rowSize), gridRows(gridRows), gridColumns(gridColumns) {}

    void setData(std::vector<SubCategoryItem> data) { levels = std::move(data); }

    void getView(unsigned row, ListItem*& view) override;
    unsigned getCount() override { return levels.size(); }
    bool isEnabled(unsigned row) override { return row == 0 || levels[row - 1].solved; }

private:
    std::vector<SubCategoryItem> levels;
    engine::Size rowSize;
    int gridRows;
    int gridColumns;
};
