#include "teaching/tutorial/TutorialViewGameScene.h"

#include "board/CategoryDisplay.h"
#include "board/Grid.h"
#include "board/WordBoxes.h"
#include "core/Language.h"
#include "core/Typography.h"
#include "scenes/play/GameScene.h"

#include <algorithm>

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
/// The share of the screen's width that a tooltip keeps within.
constexpr float kToolTipRoom = 0.95f;
constexpr float kMarginPerTargetHeight = 0.25f;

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

Node* TutorialViewGameScene::createToolTip(const std::string& text, float maxWidth, float margin, Color color) const {
    Label* label = makeLabel(text, boldFont(42), kWhite, anchor::kLeft);
    label->setAlignment(HAlign::Left, VAlign::Centre);
    if (label->width() > maxWidth - 2 * margin)
        wrapEvenly(label, maxWidth - 2 * margin);

    Layout* box = Layout::create({label->width() + 2 * margin, label->height() + 2 * margin});
    box->setCascadeOpacity(true);
    box->setBackgroundPicture(sheetFrame("tooltip_box.png"));
    box->setBackgroundPictureColor(color);
    label->setPosition({margin, box->height() / 2});
    box->addChild(label);
    return box;
}

void TutorialViewGameScene::showToolTipAt(const Rect& target, Side side, int text, float seconds,
                                          std::function<void()> then) {
    const bool above = side == Side::Above;
    const Vec2 tip = toLocal({target.centre().x, above ? target.top() : target.y});
    tooltip = createToolTip(Language::getLabel(text), kToolTipRoom * width(), kMarginPerTargetHeight * target.height,
                            kToolTipColor);

    Sprite* pointer = Sprite::create(sheetFrame("tooltip_triangle.png"));
    pointer->setColor(kToolTipColor);
    pointer->setFlippedY(!above);
    pointer->setAnchor(above ? anchor::kTop : anchor::kBottom);
    if (above)
        pointer->setScale(target.height / pointer->width());
    const Size pointerSize = pointer->scaledSize();

    // The box starts at the pointer, and gives way to the left where the screen ends.
    const float rightEdge = (1 + kToolTipRoom) / 2 * width();
    tooltip->setPosition({std::min(tip.x - pointerSize.width / 2, rightEdge - tooltip->width()),
                          above ? tip.y + pointerSize.height : tip.y - pointerSize.height - tooltip->height()});
    // The pointer's soft edge is tucked under the box.
    pointer->setPosition({tip.x - tooltip->x(), above ? 1 : tooltip->height() - 1});
    tooltip->addChild(pointer, -1);

    tooltip->setOpacity(0);
    addChild(tooltip, kToolTipZ);
    tooltip->run(sequence(fadeIn(kFadeTime), after(seconds, [this, then = std::move(then)] { hideToolTip(then); })));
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
    putBackUI();
}

void TutorialViewGameScene::closeTutorial() {
    if (isClosing())
        return;
    stopSwipingGrid();
    // A lesson may have locked the board. One that shows a wrong word unlocks itself.
    if (gameScene->grid->selection.empty())
        gameScene->grid->touchEnabled = true;
    putBackUI();
    hideToolTip({});
    TutorialView::closeTutorial();
}
