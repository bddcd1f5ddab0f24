/*
 * Draws a row that can be tapped and hands itself to the callback, which can read `index` to tell
 * which row it was. A tap changes only the background; the sign waits until the owner calls
 * `setSelected`. In `init` the sign comes before the text, whose box is measured from it.
 */
#include "menus/side_menu/AccordionTitle.h"

#include "core/ConfigManager.h"
#include "core/SoundManager.h"
#include "core/Typography.h"
#include "engine/render/Shape.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {

constexpr Color kPressed{248, 248, 248};
constexpr Color kSeparator{242, 246, 245};

} // namespace

bool AccordionTitle::init(const std::string& text, int entry, Size size, const Callback& onTap, bool bottomLine) {
    index = entry;
    setSize(size);
    setCascadeOpacity(true);
    setBackgroundColor(kWhite);
    addSeparator(height());
    if (bottomLine)
        addSeparator(0);

    icon = ImageView::create();
    // Gives the icon its picture, and so the width that the next lines read.
    setSelected(false);
    icon->setAnchor(anchor::kLeft);
    icon->setPosition({(1 - kInset) * width() - icon->width(), height() / 2});
    addChild(icon);

    Label* label = makeLabel(text, boldFont(40), ConfigManager::secondary_color, anchor::kLeft);
    label->setAlignment(HAlign::Left, VAlign::Centre);
    label->setShrinkToFit(true);
    // On a row 500 wide with a sign of 30, the sign starts at 455 and the text runs from 15 to
    // 410.
    label->setBox({icon->x() - 2 * icon->width(), height()});
    label->setPosition(size.at(kInset, 0.5f));
    addChild(label);

    setTouchEnabled(true);
    setTouchHandler([this, onTap](Widget*, TouchPhase phase) {
        // A move keeps the colour as it is; a phase that ends the touch brings the white back.
        if (phase != TouchPhase::Moved)
            setBackgroundColor(phase == TouchPhase::Began ? kPressed : kWhite);
        if (phase == TouchPhase::Ended) {
            SoundManager::sfx(sound::kClick);
            // The row itself is the argument, so one callback can serve all rows.
            onTap(this);
        }
    });
    return true;
}

void AccordionTitle::addSeparator(float y) {
    Shape* line = Shape::create();
    line->addLine({0, 0}, {width(), 0}, stage().contentScale(), kSeparator);
    line->setY(y);
    addChild(line);
}

void AccordionTitle::setSelected(bool on) {
    selected = on;
    setIcon(on ? "ic_minus.png" : "ic_plus.png");
}

void AccordionTitle::setIcon(const std::string& frame) {
    icon->setPicture(sheetFrame(frame));
    icon->setColor(ConfigManager::secondary_color);
}
