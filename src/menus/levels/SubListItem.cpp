/*
 * Builds a level's card in two stages: `init` makes the background and an empty title, and the
 * setters fill in the rest, again and again if the card is reused. The preview is rebuilt for each
 * text it is given, while the check mark is only added or taken away. `setEnabled` dims the
 * preview that exists at that moment, so it belongs after `setGridText`.
 */
#include "menus/levels/SubListItem.h"

#include "core/ConfigManager.h"
#include "core/Language.h"
#include "core/StringUtil.h"
#include "core/Typography.h"
#include "engine/render/Sprite.h"
#include "engine/text/BitmapLabel.h"

#include <algorithm>

using namespace engine;

namespace {

/// In card heights, which leaves room for the square preview.
constexpr float kTitleIndent = 1.2f;

} // namespace

bool SubListItem::init(Size size) {
    setUp(size, "subcat_item.png");
    title = makeLabel("", boldFont(50), ConfigManager::levels_primary_text_color);
    title->setY(height() / 2);
    contentNode->addChild(title);
    return true;
}

const char* SubListItem::getGridFontSize(int gridSize) {
    switch (gridSize) {
    case 2:
        return "ubuntu_medium_12.fnt";
    case 5:
    case 6:
        return "ubuntu_medium_8.fnt";
    case 7:
        return "ubuntu_medium_6.fnt";
    default:
        return "ubuntu_medium_10.fnt";
    }
}

void SubListItem::setTitle(unsigned level) const {
    title->setText(Language::getLabel(Text::kLevel) + " " + std::to_string(level));
    // Worked out anew for each text, because the width changes with it. On a card 100 high a title
    // 80 wide goes to 160, so its left edge stays at 120 whatever its length.
    title->setX(title->width() / 2 + kTitleIndent * height());
}

void SubListItem::setGridText(const std::string& gridText, const std::string& fontFile, int columns, int rows) {
    if (gridPreview)
        gridPreview->removeFromParent();
    gridPreview = createGrid(gridText, fontFile, columns, rows);
    contentNode->addChild(gridPreview);
}

Node* SubListItem::createGrid(const std::string& gridText, const std::string& fontFile, int columns, int rows) const {
    Layout* preview = Layout::create({height(), height()});
    // The two cascades carry the preview's opacity and colour on to its letters.
    preview->setCascadeOpacity(true);
    preview->setCascadeColor(true);
    preview->setColor(ConfigManager::levels_primary_text_color);

    // Counts characters, not bytes. A text longer than the grid is cut, and a shorter one leaves
    // the last cells empty.
    const int letters = std::min(StringUtil::getUTFLength(gridText), columns * rows);
    for (int i = 0; i < letters; ++i) {
        const float cell = height() / (columns + 1);
        const int column = i % columns;
        const int row = i / columns;
        BitmapLabel* letter = BitmapLabel::create(StringUtil::characterAt(gridText, i), fontFile);
        letter->setTag(i);
        // Rows fill from the top, while y grows upwards. On a card 60 high, a 5x5 grid has cells
        // of 10; letter 7 is in column 2 of row 1 and goes to (30, 40).
        letter->setPosition({cell * (column + 1), cell * (rows - row)});
        preview->addChild(letter);
    }
    return preview;
}

void SubListItem::setSolved(bool solved) {
    // Acts only on a change, so that a refilled card never gets a second mark.
    if (solved && !solvedMark) {
        solvedMark = Sprite::create(sheetFrame("checkmark.png"));
        solvedMark->setAnchor(anchor::kRight);
        solvedMark->setPosition({width() - solvedMark->width(), height() / 2});
        contentNode->addChild(solvedMark);
    } else if (!solved && solvedMark) {
        solvedMark->removeFromParent();
    }
}

void SubListItem::setEnabled(bool enabled) {
    const int opacity = enabled ? 255 : kLockedOpacity;
    if (gridPreview)
        gridPreview->setOpacity(opacity);
    title->setOpacity(opacity);
    ListItem::setEnabled(enabled);
}
