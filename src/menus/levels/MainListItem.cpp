/*
 * Lays out a pack's card once, with distances taken from the icon's scaled width, and afterwards
 * only swaps its pictures and texts. The right part alone comes and goes: `setProgress` compares
 * what is there with what the pack needs, then removes, rewrites or rebuilds it. `rightPart` is
 * weak because the content node owns the part.
 */
#include "menus/levels/MainListItem.h"

#include "core/ConfigManager.h"
#include "core/Typography.h"

using namespace engine;

namespace {

constexpr float kMarginPerIconWidth = 0.3f;

std::string progressText(int solved, int total) {
    return std::to_string(solved) + "/" + std::to_string(total);
}

} // namespace

bool MainListItem::init(float width, const std::string& iconFrame, const std::string& titleText,
                        const std::string& dimensionText, const std::string& backgroundFrame) {
    icon = ImageView::create(sheetFrame(iconFrame));
    icon->setScale(iconScale);
    title = makeLabel(titleText, boldFont(50), ConfigManager::levels_primary_text_color, anchor::kBottomLeft);
    dimension = makeLabel(dimensionText, boldFont(40), ConfigManager::levels_secondary_text_color, anchor::kBottomLeft);

    // A scaled icon 100 wide gives a margin of 30, puts the icon at 80 and starts both texts at
    // 160.
    const float iconWidth = icon->scaledSize().width;
    margin = iconWidth * kMarginPerIconWidth;
    setUp({width, title->height() + 3 * margin + dimension->height()}, backgroundFrame);

    const float middle = height() / 2;
    icon->setPosition({margin + iconWidth / 2, middle});
    title->setPosition({2 * margin + iconWidth, middle});
    // Both texts are anchored at the bottom left, so the title stands on the middle line and the
    // grid size ends just beneath it.
    dimension->setPosition({title->x(), middle - dimension->height()});
    contentNode->addChild(icon);
    contentNode->addChild(title);
    contentNode->addChild(dimension);
    return true;
}

std::string MainListItem::dimensionText(int gridSize) {
    return std::to_string(gridSize) + "x" + std::to_string(gridSize);
}

void MainListItem::setIconPath(const std::string& frame) {
    icon->setPicture(sheetFrame(frame));
}

void MainListItem::setProgress(int solved, int total) {
    // The kind of node tells the state: a label is a count, anything else the check mark.
    auto* text = dynamic_cast<Label*>(rightPart.get());
    const bool showsMark = rightPart && !text;
    const bool complete = solved == total;
    if (!isEnabled()) {
        if (rightPart)
            rightPart->removeFromParent();
    } else if (text && !complete) {
        text->setText(progressText(solved, total));
    } else if (!(showsMark && complete)) {
        // Reached when there is no part yet or its kind must change, as when "9/10" becomes 10 of
        // 10. A check mark that still holds stays.
        createRightPart(solved, total);
    }
}

void MainListItem::createRightPart(int solved, int total) {
    if (rightPart)
        rightPart->removeFromParent();
    if (solved == total)
        rightPart = ImageView::create(sheetFrame("checkmark.png"));
    else
        rightPart = makeLabel(progressText(solved, total), boldFont(40), ConfigManager::levels_primary_text_color);
    rightPart->setAnchor(anchor::kRight);
    rightPart->setPosition({contentNode->width() - margin, contentNode->height() / 2});
    contentNode->addChild(rightPart);
}

void MainListItem::setEnabled(bool enabled) {
    ListItem::setEnabled(enabled);
    for (Node* part : std::initializer_list<Node*>{icon, title, dimension})
        part->setOpacity(enabled ? 255 : kLockedOpacity);
}
