#include "teaching/tutorial/TutorialViewGameScene.h"

#include "board/CategoryDisplay.h"
#include "board/Grid.h"
#include "board/WordBoxes.h"
#include "core/Language.h"
#include "core/Typography.h"
#include "engine/render/Shape.h"
#include "scenes/play/GameScene.h"
#include "scenes/top_panel/CoinView.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

constexpr float kFadeTime = 0.2f;

constexpr float kFingerUp = 90;
constexpr float kPauseOnTile = 0.2f;
constexpr float kMoveTime = 0.6f;
constexpr float kPauseOnWord = 0.5f;
constexpr float kPauseBetweenPasses = 0.2f;
constexpr float kRestartDelay = 0.35f;

constexpr Color kToolTipColor{243, 82, 155};
constexpr int kToolTipZ = 300;
constexpr float kToolTipFontSize = 42;
constexpr float kToolTipFontStep = 3;
constexpr float kToolTipSmallest = 27;
/// The share of the screen's width that a tooltip keeps within.
constexpr float kToolTipRoom = 0.95f;
/// What a tooltip leaves free around the board and the coin counter, by the height of what it points at.
constexpr float kToolTipGap = 0.1f;
/// The box's margin, which is also its corners' radius, and its pointer grow with the text.
constexpr float kMarginPerLine = 0.35f;
constexpr float kPointerBasePerLine = 1.2f;
/// A small target gets a narrower pointer.
constexpr float kPointerBasePerTarget = 0.8f;
constexpr float kPointerDepthPerBase = 0.5f;

/// Takes the narrowest width that needs no more lines than `maxWidth` does, so that no word is left alone on the last.
void wrapEvenly(Label* label, float maxWidth) {
    const auto linesAt = [label](float width) {
        label->setBox({width, 0});
        return label->lineCount();
    };
    const int lines = linesAt(maxWidth);
    const float step = label->lineHeight() / 2;
    float width = maxWidth;
    while (width > maxWidth / 2 && linesAt(width - step) == lines)
        width -= step;
    label->setBox({width, 0});
}

} // namespace

bool TutorialViewGameScene::init(GameScene* screen) {
    gameScene = screen;
    TutorialView::init(screen);
    // It hangs from its place here: standing on it, it would cover the hint buttons.
    skipButton->setAnchor(anchor::kTop);
    return true;
}

void TutorialViewGameScene::indicateLetters() {
    lift(gameScene->grid);
    gameScene->grid->touchEnabled = true;
    startSwipingGrid();
}

void TutorialViewGameScene::startSwipingGrid() {
    swiping = true;
    hand->setRotation(kFingerUp);
}

void TutorialViewGameScene::swipeAlong(const Path& path) {
    TutorialViewGameScene::startSwipingGrid();
    hand->stopActions();
    std::vector<LetterButton*> tiles;
    for (const auto& [column, row] : path)
        tiles.push_back(gameScene->grid->tileAt(column, row));
    touchLetterButton(0, tiles);
}

void TutorialViewGameScene::touchLetterButton(unsigned index, const std::vector<LetterButton*>& tiles) {
    LetterButton* tile = tiles[index];
    hand->setPosition(tile->positionIn(this));
    const Action press = sequence(fadeIn(hand->opacity() < 255 ? kFadeTime : 0), call([tile] { tile->down(); }));

    if (index + 1 == tiles.size())
        hand->run(sequence(press, call([this] { swipingGridFinished(); })));
    else
        hand->run(sequence(press, delay(kPauseOnTile),
                           moveTo(kMoveTime, tiles[index + 1]->positionIn(this), Ease::CubicInOut),
                           call([=, this] { touchLetterButton(index + 1, tiles); })));
}

void TutorialViewGameScene::swipingGridFinished() {
    hand->run(sequence(after(kPauseOnWord, [this] { releaseHandFromGrid(); }), fadeOut(kFadeTime),
                       after(kPauseBetweenPasses, [this] { startSwipingGrid(); })));
}

void TutorialViewGameScene::releaseHandFromGrid() {
    swiping = false;
    const Grid* grid = gameScene->grid;
    for (LetterButton* tile : grid->allTiles) {
        const bool heldByPlayer = grid->tileData[tile->column][tile->row].selected;
        if (!tile->selected || heldByPlayer)
            continue;
        tile->stopActions(); // it may still be sinking
        tile->up(false);
    }
}

void TutorialViewGameScene::stopSwipingGrid() {
    if (!isLifted(gameScene->grid))
        return;
    releaseHandFromGrid();
    fadeOutHand();
}

void TutorialViewGameScene::restartSwipingGrid() {
    if (isLifted(gameScene->grid))
        hand->run(after(kRestartDelay, [this] { startSwipingGrid(); }));
}

void TutorialViewGameScene::fadeOutHand() const {
    hand->stopActions();
    hand->run(fadeOut(kFadeTime));
}

TutorialViewGameScene::ToolTipBox TutorialViewGameScene::createToolTip(const std::string& text, Size room,
                                                                       float targetHeight) const {
    // A long text in a small room first takes more lines, and then a smaller letter, with all around it.
    Label* label = nullptr;
    float margin = 0;
    float base = 0;
    for (float size = kToolTipFontSize;; size -= kToolTipFontStep) {
        label = makeLabel(text, boldFont(size), kWhite, anchor::kLeft);
        label->setAlignment(HAlign::Left, VAlign::Centre);
        margin = kMarginPerLine * label->lineHeight();
        base = std::min(kPointerBasePerTarget * targetHeight, kPointerBasePerLine * label->lineHeight());
        if (label->width() > room.width - 2 * margin)
            wrapEvenly(label, room.width - 2 * margin);
        const float height = label->height() + 2 * margin + kPointerDepthPerBase * base;
        if (height <= room.height || size - kToolTipFontStep < kToolTipSmallest)
            break;
    }

    Layout* box = Layout::create({label->width() + 2 * margin, label->height() + 2 * margin});
    box->setCascadeOpacity(true);
    label->setPosition({margin, box->height() / 2});
    box->addChild(label, 1);
    return {box, margin, base};
}

Rect TutorialViewGameScene::toolTipRoom(Side side, const Rect& target) const {
    const Rect board = gameScene->grid->worldBounds();
    const float gap = kToolTipGap * target.height;
    if (side == Side::Above) {
        const float edge = (1 - kToolTipRoom) / 2 * width();
        return {edge, target.top(), width() - 2 * edge, board.y - gap - target.top()};
    }
    // Under the clue lie the pack's flag, the progress bar and the coin counter; only the bar may be covered.
    float left = (1 - kToolTipRoom) / 2 * width();
    float right = width() - left;
    if (const TopPanelGameProgressState* state = gameScene->progressState()) {
        if (const Node* flag = state->getFlag())
            left = std::max(left, flag->worldBounds().right() + gap);
    }
    if (const Node* coins = gameScene->topPanel->coinView.get())
        right = std::min(right, coins->worldBounds().x - gap);
    const float bottom = board.top() + gap;
    return {left, bottom, right - left, target.y - bottom};
}

void TutorialViewGameScene::showToolTipAt(const Rect& target, Side side, int text, float seconds,
                                          std::function<void()> then) {
    const bool above = side == Side::Above;
    // The tutorial covers the screen unscaled, so sizes are the same in its space.
    const Rect worldRoom = toolTipRoom(side, target);
    const Vec2 roomCorner = toLocal({worldRoom.x, worldRoom.y});
    const Rect room{roomCorner.x, roomCorner.y, worldRoom.width, worldRoom.height};
    const Vec2 tip = toLocal({target.centre().x, above ? target.top() : target.y});
    const auto [box, radius, base] = createToolTip(Language::getLabel(text), room.size(), target.height);
    const float depth = kPointerDepthPerBase * base;

    // Under its pointer where there is room, else as near as the room lets it be.
    const float x = std::clamp(tip.x - box->width() / 2, room.x, std::max(room.x, room.right() - box->width()));
    box->setPosition({x, above ? tip.y + depth : tip.y - depth - box->height()});

    // The box and its pointer are one shape, so no seam shows between them as they fade.
    Shape* shape = Shape::create();
    shape->addBubble(Rect::of(box->size()), radius, tip - box->position(), base, kToolTipColor);
    box->addChild(shape);
    toolTipTip = toWorld(tip);

    tooltip = box;
    box->setOpacity(0);
    addChild(box, kToolTipZ);
    box->run(sequence(fadeIn(kFadeTime), after(seconds, [this, then = std::move(then)] { hideToolTip(then); })));
}

void TutorialViewGameScene::hideToolTip(std::function<void()> then) {
    if (!tooltip)
        return;
    tooltip->stopActions();
    tooltip->run(sequence(fadeOut(kFadeTime), call([this, then = std::move(then)] {
                              tooltip->removeFromParent();
                              if (then)
                                  then();
                          })));
}

void TutorialViewGameScene::putBackUI() {
    putBack(gameScene->grid);
    putBack(gameScene->wordBoxes);
    putBack(gameScene->categoryDisplay);
}

void TutorialViewGameScene::finish() {
    if (!beginClosing())
        return;
    stopSwipingGrid();
    hideToolTip({});
    lighten();
    // Under a dim that still shows, the board's tiles would turn grey for a moment on their way from pink to white.
    run(after(kDimTime, [this] { putBackUI(); }));
}

void TutorialViewGameScene::closeTutorial() {
    if (isClosing())
        return;
    stopSwipingGrid();
    // A lesson may have locked the board. One that shows a wrong word unlocks itself.
    if (gameScene->grid->selection.empty())
        gameScene->grid->touchEnabled = true;
    hideToolTip({});
    TutorialView::closeTutorial();
}
