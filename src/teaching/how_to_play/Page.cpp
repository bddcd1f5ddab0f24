/*
 * Lays out a lesson page: the title low on the page, and above it a container with hand, slots and
 * board that is scaled as one. The order of calls matters: init, getLabel, addSlots, addBoard. The
 * board is placed by the slots, and the scaling that ends addBoard measures both the title and the
 * board.
 */
#include "teaching/how_to_play/Page.h"

#include "board/Grid.h"
#include "board/LetterBox.h"
#include "board/WordBoxes.h"
#include "core/Typography.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {

constexpr int kContainerZ = 50;
constexpr Vec2 kFingertip{0, 0.288256f};
constexpr float kHandTilt = 45;

} // namespace

bool Page::init(Size size, float indicatorRoom) {
    Layout::init(size);
    pageSize = size;
    indicatorSize = indicatorRoom;
    setCascadeOpacity(true);

    container = Layout::create({size.width, 0});
    container->setAnchor(anchor::kBottom);
    container->setCascadeOpacity(true);
    addChild(container, kContainerZ);

    hand = ImageView::create();
    setHandPressed(false);
    hand->setAnchor(kFingertip);
    hand->setOpacity(0);
    hand->setRotation(kHandTilt);
    container->addChild(hand, kHandZ);

    // The call is virtual, so the lesson's own override answers, and the lesson's init can use the
    // result once this one returns.
    example = findExample();
    // The page keeps the bottom of its view. Lifted by a twentieth of its height, the board ran into the dialog's
    // header and the lesson's text left its dots behind.
    return true;
}

Label* Page::getLabel(const std::string& text) {
    title = makeLabel(text, mediumFont(44), ConfigManager::secondary_color, anchor::kTop);
    title->setAlignment(HAlign::Centre);
    title->setBox({0.8f * pageSize.width, 0});
    // With an indicator size of 80 and a text 100 high, the title reaches from 160 up to 260.
    title->setPosition({pageSize.width / 2, 2 * indicatorSize + title->height()});
    return title;
}

void Page::addSlots(std::initializer_list<std::string_view> texts, const std::string& rows, Size panel, float slotShare,
                    float y) {
    for (const std::string_view text : texts)
        words.push_back({.word = std::string(text)});
    const Size panelSize{panel.width * pageSize.width, panel.height * pageSize.height};
    wordBoxes = WordBoxes::create(words, rows, panelSize, slotShare * visibleSize().width, nullptr);
    wordBoxes->setAnchor(anchor::kBottom);
    wordBoxes->setPosition({pageSize.width / 2, y});
    container->addChild(wordBoxes, kSlotsZ);
}

void Page::addBoard(int edge, std::string_view letters, float tileSize, float gap, float lift) {
    // Cell indices depend on this: with an edge of 2, column 1 and row 0 make index 2.
    gridSize = edge;
    grid = Grid::create(edge, edge, std::string(letters), false, tileSize, gap);
    grid->touchEnabled = false;
    grid->setAnchor(anchor::kBottom);
    grid->setPosition({pageSize.width / 2, wordBoxes->y() + lift * wordBoxes->height()});
    container->addChild(grid, kBoardZ);
    scaleAndPositionContainer();
}

void Page::addOneWordBoard(std::string_view letters, std::string_view word) {
    addSlots({word}, "0", {0.7f, 0.1f}, boxFactor, 0);
    addBoard(2, letters, pageSize.width / 5, 3, 2);
}

void Page::scaleAndPositionContainer() const {
    container->setSize({pageSize.width, grid->y() + grid->height()});
    const float available = 0.99f * (pageSize.height - title->y());
    // Shrinks but never enlarges. On a page 1000 high with the title's top at 260, 732.6 is
    // available: a container of 800 is scaled to about 0.92, while one of 600 keeps its size and
    // starts 66.3 above the title.
    container->setScale(std::min(1.f, available / container->height()));
    container->setPosition({pageSize.width / 2, title->y() + (available - container->scaledSize().height) / 2});
}

LetterButton* Page::tileAt(Cell cell) const {
    return grid->tileAt(cell.column, cell.row);
}

float Page::tileWidths(float count) const {
    return count * tileAt({0, 0})->scaledSize().width;
}

void Page::coverSlot(Node* cover, const LetterBox* slot) {
    // The cover is a child of the page, not of the container, so it must take over the container's
    // scale. Call this after addBoard, which settles that scale.
    cover->setPosition(slot->positionIn(this));
    cover->setScale(container->scale());
    addChild(cover, kCoverZ);
}
