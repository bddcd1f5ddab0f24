/*
 * Stacks one title per string from the layout's top edge down, giving each its index and the same
 * callback, and marks the last.
 */
#include "menus/side_menu/HelpTitles.h"

using namespace engine;

bool HelpTitles::init(const std::vector<std::string>& titles, Size size, const AccordionTitle::Callback& onTap,
                      float rowHeight) {
    setSize(size);
    setCascadeOpacity(true);
    // `createTitle` reads this and the callback, so both are set before the loop.
    titleHeight = rowHeight;
    callback = onTap;

    const int count = static_cast<int>(titles.size());
    for (int i = 0; i < count; ++i) {
        AccordionTitle* title = createTitle(titles[i], i, i == count - 1);
        // With a height of 500 and rows of 100, index 2 has its top at 300.
        title->setY(height() - static_cast<float>(i) * titleHeight);
        addChild(title);
    }
    return true;
}

AccordionTitle* HelpTitles::createTitle(const std::string& text, int index, bool isLast) const {
    AccordionTitle* title = AccordionTitle::create(text, index, {width(), titleHeight}, callback, isLast);
    title->setAnchor(anchor::kTopLeft);
    title->setIcon("ic_right.png");
    return title;
}
