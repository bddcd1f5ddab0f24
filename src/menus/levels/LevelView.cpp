/*
 * Leads from the list of packs to the start of a level, as a chain of states. A tap on a pack gets
 * its levels and hands over to the opening animation, which comes back through `loadSubCategory`
 * to fill the level list. A tap on a level reads it into `GameData`, checks it, fades the screen
 * out and goes to the next scene. The levels of the active pack are read ahead of any tap;
 * `levelsRead` tells whether `levels` can be shown or must be read again.
 */
#include "menus/levels/LevelView.h"

#include "core/GameData.h"
#include "core/PatientRead.h"
#include "core/SoundManager.h"
#include "core/SqliteManager.h"
#include "core/StringUtil.h"
#include "engine/scene/Input.h"
#include "engine/system/Log.h"
#include "engine/text/BitmapLabel.h"
#include "menus/levels/SubListItem.h"
#include "menus/start/StartScene.h"
#include "scenes/top_panel/TopPanel.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kPackSpacingPerWidth = 0.01f;
constexpr float kLevelSpacing = 1;
constexpr float kLevelWidthPerCardWidth = 0.9f;
constexpr float kSubListDelay = 0.05f;
constexpr float kLevelStartTime = 0.25f;
constexpr float kLevelStartScale = 0.9f;
constexpr int kSmallestGrid = 2;
constexpr int kLargestGrid = 7;

/// Why the selected level can't be played; null when it can.
const char* findLevelFault(int gridSize) {
    const SubCategoryItem& level = *GameData::getSubCategoryItem();
    if (level.id == 0)
        return "is missing";
    if (GameData::wordsToFind.empty())
        return "has no words";
    // Both limits are allowed, and the text must hold one character for each cell: a grid of 4
    // needs 16. They are counted as UTF characters, since a letter can take several bytes.
    if (gridSize < kSmallestGrid || gridSize > kLargestGrid ||
        StringUtil::getUTFLength(level.gridText) != gridSize * gridSize)
        return "has a bad grid";
    return nullptr;
}

} // namespace

bool LevelView::init(CommonScene* scene, Size size, TopPanel* topPanel, Toggle onAnimationStarted, Toggle onClosing,
                     CardHandler onLevelListShown, bool animated) {
    this->animated = animated;
    this->topPanel = topPanel;
    this->onAnimationStarted = std::move(onAnimationStarted);
    this->onClosing = std::move(onClosing);
    this->onLevelListShown = std::move(onLevelListShown);
    setSize(size);
    setCascadeOpacity(true);
    notifyNavigationController(scene);

    contentLayer = Layout::create(size);
    contentLayer->setAnchor(anchor::kCentre);
    contentLayer->setPosition(centre());
    contentLayer->setCascadeOpacity(true);
    addChild(contentLayer);
    return true;
}

int LevelView::findActiveMainLevelIndex() {
    const std::vector<MainCategoryItem>& packs = GameData::mainListData;
    const auto active = std::ranges::find_if_not(packs, &MainCategoryItem::isComplete);
    if (active != packs.end())
        return static_cast<int>(active - packs.begin());
    const unsigned selected = GameData::getMainListDataIndex();
    // The selected index is held to the last pack: with 5 packs, a selection of 7 gives 4. With no
    // packs there is nothing to hold it to, and it is returned as it is.
    return static_cast<int>(packs.empty() ? selected : std::min<std::size_t>(selected, packs.size() - 1));
}

void LevelView::start(int activePack) {
    activeIndex = activePack;
    mainList = createList(topPanel->height(), &LevelView::onMainListItemClick);
    // The gap, the top row and the pulsing row are set first, because `setAdapter` builds and
    // fills the rows with them.
    mainList->setSpacing(kPackSpacingPerWidth * width());
    mainList->setVisibleIndexAtStart(activeIndex);
    mainAdapter = std::make_unique<MainAdapter>(GameData::mainListData, mainList->width() * cardWidthFactor);
    mainAdapter->setInitialScrollIndex(GameData::isGameCompletelySolved() ? ListAdapter::kNoRow : activeIndex);
    mainList->setAdapter(mainAdapter.get());
    contentLayer->addChild(mainList);

    // All cards are of one size.
    if (auto* card = static_cast<MainListItem*>(mainList->getItemAt(mainList->visibleIndex))) {
        // The sizes are measured on a live card, so this has to follow `setAdapter`. The level
        // list and the header's animation both depend on `headerHeight`.
        cardHeight = card->height();
        cardContentHeight = card->contentNode->height();
        headerHeight = calculateExpandedMainItemHeight(card);
    }
    if (!animated) {
        currentState = State::PackList;
        createTempSubList();
    }
}

CustomListView* LevelView::createList(float coveredHeight, void (LevelView::*onClick)(int)) {
    return CustomListView::create({width(), height() - coveredHeight}, std::bind_front(onClick, this),
                                  std::bind_front(&LevelView::permission, this));
}

void LevelView::mainListAnimFinished() {
    // Only the entering state moves on, so a view that is already leaving stays in that state.
    if (currentState == State::Entering)
        currentState = State::PackList;
    // Loads the previews' font now, while nothing moves.
    if (mainList->getItemAt(activeIndex))
        BitmapLabel::create("a", SubListItem::getGridFontSize(GameData::mainListData[activeIndex].gridSize));
    play(this, after(kSubListDelay, [this] { createTempSubList(); }));
}

void LevelView::createTempSubList() {
    // Start-up, the short delay and a tap on a pack can each get here first; the later calls do
    // nothing.
    if (subList)
        return;
    // Read ahead for the pack most likely to be opened, so that a tap on it need not read again.
    levelsRead = loadLevels(activeIndex);
    subList = createList(headerHeight, &LevelView::onSubListItemClick);
    subList->setSpacing(kLevelSpacing);
    subList->setEnabled(false);
    subList->setVisible(false);
    addChild(subList);
}

bool LevelView::loadLevels(int pack) {
    levels.clear();
    // An index past the end counts as read, with no levels. So does a negative one, which the cast
    // turns into a huge number.
    return static_cast<std::size_t>(pack) >= GameData::mainListData.size() ||
           SqliteManager::getSubList(GameData::mainListData[pack].id, levels);
}

// Rows are not clipped, so they can lie under the top panel or the header. Each list therefore
// takes only touches below what covers it, measured in the view's own coordinates.
bool LevelView::permission(Vec2 touch, CustomListView* list) const {
    const float y = toLocal(touch).y;
    if (list == mainList)
        return currentState == State::PackList && y < topPanel->bounds().y;
    if (list == subList)
        return !tempMainItem || y < tempMainItem->bounds().y;
    return false;
}

// An opening pack does not count as busy. Going back then leaves the whole selection, because
// `backwards` closes a pack only once it is fully open.
bool LevelView::isBusy() const {
    return currentState != State::PackList && currentState != State::OpeningPack && currentState != State::PackOpen;
}

void LevelView::onMainListItemClick(int row) {
    if (currentState != State::PackList || !mainList->getItemAt(row))
        return;
    // Set before anything else happens, so that a second tap fails the check above.
    currentState = State::OpeningPack;
    clickedCard = static_cast<MainListItem*>(mainList->getItemAt(row));
    openedIndex = row;
    GameData::setMainListDataIndex(row);
    if (animated)
        SoundManager::sfx(sound::kClick);

    topPanel->setEnabled(false);
    // The list must stand still before `startMainListAnimation` takes the card's place, which is
    // also where the header returns to on closing.
    mainList->stopUpdates();
    mainList->setEnabled(false);

    createTempSubList(); // a quick tap may come before it
    // Closing a pack clears `levelsRead`, so the early read serves the first opening at most.
    if (row != activeIndex || !levelsRead)
        levelsRead = loadLevels(row);
    startMainListAnimation(row);
}

void LevelView::loadSubCategory(int row) {
    // An empty list would stay so after the save can be read again, until the pack was opened anew.
    if (!levelsRead) {
        // When the read has worked, `levelsRead` is true and the repeated call goes past this
        // block.
        PatientRead::run(
            this, kReadTimer, [this, row] { return levelsRead = loadLevels(row); },
            [this, row] { loadSubCategory(row); });
        return;
    }
    const MainCategoryItem& pack = GameData::mainListData[row];
    // A level row is 0.9 of a card's width, itself 0.9 of the list's: 810 in a list 1000 wide.
    const Size rowSize{kLevelWidthPerCardWidth * cardWidthFactor * mainList->width(), cardHeight};
    subAdapter = std::make_unique<SubAdapter>(levels, rowSize, pack.gridSize, pack.gridSize);
    // This must come before the next two lines: it works out the row to show at the top and sets
    // the one that pulses when the adapter fills its view.
    markNextLevel(pack);
    subList->setVisibleIndexAtStart(subVisibleIndex);
    subList->setAdapter(subAdapter.get());
    subList->setVisible(true);
    enterSubList();
}

// Finds the first unsolved level: solved, solved, unsolved gives 2. The search stops at the last
// level even if that is solved too, and an empty list or a complete pack gives 0.
void LevelView::calculateRightListVisibleIndex(const MainCategoryItem& pack) {
    subVisibleIndex = 0;
    while (!pack.isComplete() && subVisibleIndex + 1 < std::ssize(levels) && levels[subVisibleIndex].solved)
        ++subVisibleIndex;
}

void LevelView::markNextLevel(const MainCategoryItem& pack) {
    calculateRightListVisibleIndex(pack);
    subAdapter->setInitialScrollIndex(pack.isComplete() ? ListAdapter::kNoRow : subVisibleIndex);
}

void LevelView::refresh() {
    // The flag is cleared as it is read, so it holds back one refresh and no more.
    if (std::exchange(GameData::syncExpandedCompletedMainCatItems, false))
        return;
    if (!subAdapter || openedIndex != static_cast<int>(GameData::getMainListDataIndex()))
        return;
    // The list keeps one slot for each row, so new data is passed on only if the number of levels
    // is unchanged.
    if (!loadLevels(openedIndex) || levels.size() != subAdapter->getCount())
        return; // the database could not be read
    subAdapter->setData(levels);
    markNextLevel(*GameData::getMainCategoryItem());
    subList->refreshItems();
}

void LevelView::onSubListItemClick(int row) {
    if (isBusy())
        return;
    // Until the level can be read, the pack stays open for the player to go back or choose another.
    PatientRead::run(
        this, kReadTimer, [this, row] { return readLevel(row); }, [this, row] { startLevel(row); });
}

void LevelView::startLevel(int row) {
    const bool playable = isPlayable(row);
    // A level that starts shuts input off for the whole transition; one that can't be played
    // leaves it on, so the player can choose another.
    input().setEnabled(!playable);
    if (!playable)
        return;

    currentState = State::StartingLevel;
    if (animated)
        SoundManager::sfx(sound::kClick);
    if (onClosing)
        onClosing(true);
    parent()->stopActions(); // it may still be fading in after the last level
    // The parent is shrunk and faded rather than this view, so all that it holds goes together.
    // The scene changes only when both have ended.
    parent()->run(sequence(together(scaleTo(kLevelStartTime, kLevelStartScale, Ease::CubicInOut),
                                    fadeOut(kLevelStartTime, Ease::CubicInOut)),
                           call([screen = static_cast<StartScene*>(scene)] { screen->gotoNextScene(); })));
}

bool LevelView::readLevel(int row) {
    SubCategoryItem level;
    // Rows count from 0 and levels from 1, so row 0 asks for level 1. If the read fails, the
    // selection in `GameData` is not touched.
    return SqliteManager::getSubCategoryItemByLevel(GameData::getMainCategoryItem()->id, row + 1, level) &&
           GameData::setSubCategoryItem(level);
}

bool LevelView::isPlayable(int row) {
    const MainCategoryItem& pack = *GameData::getMainCategoryItem();
    const char* fault = findLevelFault(pack.gridSize);
    if (fault)
        logError("%s: level %d of pack %d %s", SqliteManager::kFileName, row + 1, pack.id, fault);
    return !fault;
}

void LevelView::navigateBack() {
    if (!isBusy() && !backwards())
        static_cast<StartScene*>(scene)->closeLevelSelection();
}
