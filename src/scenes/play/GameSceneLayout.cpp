/*
 * Builds the play screen's parts for a level and slides them in and out. The order of building
 * matters: the board hangs below the top panel, and the word boxes fill what is left between the
 * board and the footer. Once built, the letters appear first, then panel, boxes and footer slide
 * in together, and the end of the footer's slide hands over to `slideUIInFinished`. The callbacks
 * on that path check for `Arriving`, so a screen that is being left doesn't go on arriving.
 */
#include "scenes/play/GameScene.h"

#include "board/CategoryDisplay.h"
#include "board/Grid.h"
#include "board/UndoButton.h"
#include "board/WordBoxes.h"
#include "core/ConfigManager.h"
#include "core/GameData.h"
#include "core/Language.h"
#include "core/UIHelper.h"
#include "engine/render/Shape.h"
#include "engine/scene/Stage.h"
#include "platform/ObjCalls.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"

#include <array>
#include <cmath>

using namespace engine;

namespace {

constexpr float kSlideInTime = 0.4f;
constexpr float kSlideOutTime = 0.5f;
constexpr Ease kSlideEase = Ease::CubicInOut;

/// The largest answer slot, in screen widths, for boards from 2 x 2 on.
constexpr std::array kSlotShares{0.09f, 0.08f, 0.07f, 0.06f, 0.055f};
constexpr float kOtherSlotShare = 0.08f;
constexpr int kSmallestBoard = 2;

bool isTablet() {
    return UIHelper::isScreen4over3(visibleSize());
}

} // namespace

// The square board takes its side from the width between the margins, so the wider tablet margin
// also keeps it lower: of a width of 1000 it leaves 600 instead of 820.
float GameScene::calculateGridMarginLeft() const {
    return isTablet() ? 0.2f : 0.09f;
}

// A share of the top panel's height, whereas the left margin is a share of the screen's width.
float GameScene::calculateGridMarginTop() const {
    return isTablet() ? 0.1f : 0.15f;
}

float GameScene::getWordBoxesLetterPreferredSize() const {
    // A board of 4 has index 2 and gets 0.07 of the width; one of 7 has index 5, past the table,
    // and gets the fallback of 0.08.
    const int index = GameData::getMainCategoryItem()->gridSize - kSmallestBoard;
    return width() * (index >= 0 && index < std::ssize(kSlotShares) ? kSlotShares[index] : kOtherSlotShare);
}

float GameScene::footerHeight() const {
    return footerSize.height * calculateFooterCoef() + ConfigManager::deltaSafeHeight() + bannerHeight();
}

void GameScene::createSubCategoryView() {
    createTopPanel();
    createLetters();
    createWordBoxes();
    createFooter();
    setTopPanelBodyPart();
    presentLevel();
}

void GameScene::createTopPanel() {
    const MainCategoryItem& pack = *GameData::getMainCategoryItem();
    createProgressPanel(std::make_unique<TopPanelGameProgressState>(pack.total, pack.completed, pack.flag, false, true),
                        kTopPanelZ);
    topPanel->setY(height() + topPanel->height());
    createBackBtn();
}

/// The start screen's play button turned round, of which only the arrow shows.
void GameScene::createBackBtn() {
    backBtn = Button::create(sheetFrame("btn_play_up.png"));
    backBtn->setPosition({0.06f * width(), progressState()->calculateCenterVertical(topPanel)});
    backBtn->setScale(kBackBtnScale);
    backBtn->setRotation(-180);
    // This hides the button's own picture only. Opacity must not be cascaded here, or the arrow,
    // which is a child, would vanish too.
    backBtn->setOpacity(0);
    setHandler(backBtn, &GameScene::onBackClick);
    topPanel->addChild(backBtn);

    playIcon = ImageView::create(sheetFrame("ic_play.png"));
    playIcon->setPosition(backBtn->centre());
    backBtn->addChild(playIcon);
}

void GameScene::setTopPanelBodyPart() {
    // The display is made once and kept for later levels, which only change its text.
    if (!categoryDisplay) {
        const Node* help = progressState()->helpButton;
        // The width of a stretch centred in the panel that stays clear of the help button, less a
        // fifth. With a panel of 1000 and a help button 80 wide at 900, that is 0.8 * (2 * 820 -
        // 1000) = 512.
        categoryDisplay = CategoryDisplay::create(0.8f * (2 * (help->x() - help->width()) - topPanel->width()));
        topPanel->setBodyPart(categoryDisplay);
    }
    categoryDisplay->setText(activeClue(), true, true);
}

void GameScene::createLetters() {
    if (grid) {
        // The ids are overwritten below, so the old board's listeners have to be stopped while
        // they are still known.
        grid->stopListening(selectingListener);
        grid->stopListening(selectionFinishedListener);
        grid->clear();
    }
    forgetTiles();

    const int side = GameData::getMainCategoryItem()->gridSize;
    const float margin = calculateGridMarginLeft() * width();
    // Larger boards get narrower gaps. For a side of 4 on a width of 1000 with margins of 90, the
    // gap is 7 and a tile's edge (1000 - 21 - 180) / 4 = 199.75.
    const auto gap = static_cast<float>(11 - side);
    const float edge = (width() - gap * static_cast<float>(side - 1) - 2 * margin) / static_cast<float>(side);
    gridTopMargin = calculateGridMarginTop() * topPanel->height();
    grid = Grid::create(side, side, GameData::getSubCategoryItem()->gridText, true, edge, gap);
    // `presentLevel` then leaves the screen. The footer is built even so, because `slideUIOut`
    // moves it without a check.
    if (!grid)
        return;

    const float half = grid->width() / 2;
    grid->setPosition({margin + half, height() - topPanel->height() - gridTopMargin + gap - half});
    // No letters can be picked while the board is still coming in; `resumePlay` switches it on.
    grid->touchEnabled = false;
    contentLayout->addChild(grid, kGridZ);
    selectingListener = grid->listenToEvent(Grid::SELECTING_LETTERS, [this] { onSelectionChanged(); });
    selectionFinishedListener = grid->listenToEvent(Grid::LETTER_SELECTION_FINISHED, [this] { onSelectionFinished(); });
}

void GameScene::createWordBoxes() {
    // The hint tiles and the found tiles are its children by now, and go with it.
    if (wordBoxes)
        wordBoxes->removeFromParent();
    if (!grid)
        return;

    // As wide as the board, and as high as the space from its lower edge to the footer's top.
    const Size panel{grid->width(), grid->y() - grid->height() / 2 - footerHeight()};
    const float largestSlot = getWordBoxesLetterPreferredSize() * (isTablet() ? 0.9f : 1);
    wordBoxes =
        WordBoxes::create(GameData::wordsToFind, GameData::getSubCategoryItem()->rows, panel, largestSlot, this);
    // Hidden because the height isn't set yet; `slideUIIn` places the boxes and shows them.
    wordBoxes->setVisible(false);
    wordBoxes->setAnchor(anchor::kCentre);
    wordBoxes->setX(width() / 2);
    contentLayout->addChild(wordBoxes, kWordBoxesZ);
}

void GameScene::createFooter() {
    footer = Layout::create({width(), footerHeight()});
    footer->setVisible(false);
    footer->setAnchor(anchor::kBottom);
    footer->setCascadeOpacity(true);
    footer->setX(width() / 2);
    footer->setBackgroundColor(ConfigManager::primary_color);
    contentLayout->addChild(footer);

    Shape* line = Shape::create();
    line->addRect({0, 0, footer->width(), 3}, ConfigManager::fail_bg_color);
    line->setY(footer->height());
    footer->addChild(line);

    undoBtn = UndoButton::create();
    undoBtn->setAnchor(anchor::kCentre);
    singleHintBtn = createRevealBtn(Language::getLabel(Text::kHintOneLetter), priceOf(HintType::SingleLetter));
    multipleHintBtn = createRevealBtn(Language::getLabel(Text::kHintWholeWord), priceOf(HintType::WholeWord));
    revealWordAndLocBtn =
        createRevealBtn(Language::getLabel(Text::kHintWordAndPlace), priceOf(HintType::WordAndLocation));

    const float oval = undoBtn->width();
    const float hint = singleHintBtn->width();
    // Two ovals, undo and menu, and three hint buttons share the width with six equal gaps. For a
    // width of 1000, ovals of 80 and hints of 200, the gap is 40 and the centres of undo and the
    // hints lie at 80, 260, 500 and 740.
    const float gap = (stage().safeArea().width - 2 * oval - 3 * hint) / 6;
    addToFooter(undoBtn, gap + oval / 2, &GameScene::onStepBackClick);
    addToFooter(singleHintBtn, 2 * gap + oval + hint / 2, &GameScene::onSingleHintClick);
    addToFooter(multipleHintBtn, footer->width() / 2, &GameScene::onMultipleHintClick);
    addToFooter(revealWordAndLocBtn, footer->width() / 2 + gap + hint, &GameScene::onRevealWordAndLocClick);

    setMenuBtn();
    setHandler(menuBtn, &GameScene::openMenu);
    // As the footer's child, the menu button slides in and out with it.
    UIHelper::changeParent(menuBtn, footer);
}

void GameScene::addToFooter(Button* button, float x, ButtonHandler handler) {
    // The middle of the part above the banner: in a footer of 200 with a banner of 50, the buttons
    // sit at 125.
    button->setPosition({x, (footer->height() + bannerHeight()) / 2});
    setHandler(button, handler);
    footer->addChild(button);
}

void GameScene::setHandler(Widget* button, ButtonHandler handler) {
    button->setTouchHandler(std::bind_front(handler, this));
}

void GameScene::presentLevel() {
    if (!grid) {
        backToPreviousScene();
        return;
    }
    // Set before the letters appear, since `slideUIIn` does nothing in another phase.
    setPhase(Phase::Arriving);
    grid->appear([this] { slideUIIn(); });
}

void GameScene::slideUIIn() {
    if (phase != Phase::Arriving)
        return;
    slideTopPanelIn();

    const float boxesHeight = wordBoxes->height();
    // Anchored at their centre, the boxes start just below the screen and end standing on the
    // footer: with a height of 300 and a footer of 200, they go from -150 to 350.
    wordBoxes->setY(-boxesHeight / 2);
    wordBoxes->setVisible(true);
    wordBoxes->run(moveTo(kSlideInTime, {wordBoxes->x(), footer->height() + boxesHeight / 2}, kSlideEase));
    setActiveWordIndex();
    highlightActiveWord();

    // The footer starts deeper than the boxes, so that it doesn't run into them while both rise in
    // the same time; its top meets their lower edge only at the end.
    footer->setY(-1.5f * boxesHeight - footer->height());
    footer->setVisible(true);
    footer->run(sequence(moveTo(kSlideInTime, {footer->x(), 0}, kSlideEase), call([this] {
                             // The screen may have been left during the slide; the banner must not
                             // come up then, nor play begin.
                             if (phase != Phase::Arriving)
                                 return;
                             ObjCalls::AdsBannerVisibled(true);
                             slideUIInFinished();
                         })));
}

void GameScene::slideTopPanelIn() const {
    // Over a level that waited to be read, it has come already.
    if (topPanel->isVisible() && std::abs(topPanel->y() - height()) < 1)
        return;
    topPanel->setY(height() + topPanel->height());
    topPanel->setVisible(true);
    topPanel->run(moveTo(kSlideInTime, {topPanel->x(), height()}, kSlideEase));
}

void GameScene::slideUIOut(bool keepBanner) const {
    // Back under the footer, so that it leaves the screen along with it.
    if (menuBtn->parent() == contentLayout)
        UIHelper::changeParent(menuBtn, footer);

    const float boxesHeight = wordBoxes ? wordBoxes->height() : 0;
    if (wordBoxes) {
        // Found tiles must leave with the boxes, not stay where the board is. Boxes exist only
        // where there is a board, so `grid` needs no check of its own.
        for (LetterButton* tile : grid->allTiles)
            if (tile->solved)
                UIHelper::changeParent(tile, wordBoxes);
        wordBoxes->run(moveTo(kSlideOutTime, {wordBoxes->x(), 2 - boxesHeight / 2}, kSlideEase));
    }
    topPanel->run(moveTo(kSlideOutTime, {topPanel->x(), height() + topPanel->height()}, kSlideEase));
    if (!keepBanner)
        ObjCalls::AdsBannerVisibled(false);
    footer->run(moveTo(kSlideOutTime, {footer->x(), -boxesHeight - footer->height()}, kSlideEase));
}
