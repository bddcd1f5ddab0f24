#pragma once

#include "engine/text/Label.h"
#include "menus/levels/ListItem.h"

/// The card of a level: a miniature of its grid, its number, and a check mark once it is solved.
class SubListItem : public ListItem {
public:
    static SubListItem* create(engine::Size size) { return engine::make<SubListItem>(size); }
    bool init(engine::Size size);

    /// The bitmap font in which a grid of that many letters a side fits the card.
    static const char* getGridFontSize(int gridSize);

    /// Counted from 1.
    void setTitle(unsigned level) const;
    void setGridText(const std::string& gridText, const std::string& fontFile, int columns, int rows);
    engine::Node* createGrid(const std::string& gridText, const std::string& fontFile, int columns, int rows) const;
    void setSolved(bool solved);

    void setEnabled(bool enabled) override;

private:
    engine::Weak<engine::Node> solvedMark;
    engine::Label* title = nullptr;
    engine::Weak<engine::Node> gridPreview;
};
