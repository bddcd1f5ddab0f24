/*
 * Declares a layout that fills itself with titles in `init`, and keeps the row height and the
 * callback for `createTitle`.
 */
#pragma once

#include "menus/side_menu/AccordionTitle.h"

/// The list of the help's sections.
class HelpTitles : public engine::Layout {
public:
    static HelpTitles* create(const std::vector<std::string>& titles, engine::Size size,
                              const AccordionTitle::Callback& onTap, float titleHeight) {
        return engine::make<HelpTitles>(titles, size, onTap, titleHeight);
    }
    bool init(const std::vector<std::string>& titles, engine::Size size, const AccordionTitle::Callback& onTap,
              float rowHeight);

private:
    AccordionTitle* createTitle(const std::string& text, int index, bool isLast) const;

    // Zero until `init` sets it, which must happen before a title is made.
    float titleHeight = 0;
    AccordionTitle::Callback callback;
};
