#pragma once

#include "core/Records.h"
#include "menus/levels/ListAdapter.h"

/// Fills a list with the cards of the packs. A pack is open once the one before it is complete.
class MainAdapter : public ListAdapter {
public:
    MainAdapter(std::vector<MainCategoryItem> packs, float rowWidth) : packs(std::move(packs)), rowWidth(rowWidth) {}

    void setData(std::vector<MainCategoryItem> data) { packs = std::move(data); }

    void getView(unsigned row, ListItem*& view) override;
    unsigned getCount() override { return packs.size(); }
    bool isEnabled(unsigned row) override { return row == 0 || packs[row - 1].isComplete(); }

private:
    std::vector<MainCategoryItem> packs;
    float rowWidth;
};
