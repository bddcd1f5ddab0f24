/*
 * Animates a pack's opening and closing, and moves the state on when the motion ends. On opening,
 * a copy of the tapped card grows into the header while the packs shrink away behind it, and the
 * levels come in below after a delay. Closing runs the parts back to the places of the hidden
 * card, which then takes over from the copy again. The parts run side by side on different nodes
 * and do not wait for each other, so the order in which they end rests on the times below.
 */
#include "menus/levels/LevelView.h"

#include "core/GameData.h"
#include "core/UIHelper.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Input.h"
#include "scenes/top_panel/TopPanel.h"

using namespace engine;

namespace {

constexpr Ease kEase = Ease::CubicInOut;
constexpr Color kHeaderColor{251, 251, 251};
constexpr int kHeaderZ = 1;
constexpr float kHeaderGapPerListHeight = 0.02f;

constexpr float kPacksAwayScale = 0.7f;
constexpr float kPacksAwayTime = 0.36f;
// Together just short of the header's time, so that the packs are back before it is gone.
constexpr float kPacksReturnDelay = 0.39998f;
constexpr float kPacksReturnTime = 0.29995f;

// Levels that are read at once are in place after 0.23 + 0.45 = 0.68 seconds, just before the
// header is done at 0.7.
constexpr float kLevelsDelay = 0.23f;
constexpr float kLevelsEnterTime = 0.45f;
constexpr float kLevelsLeaveTime = 0.49994f;
constexpr float kLevelsLeaveStagger = 0.05f;
constexpr float kLeaveTime = 0.25f;

/// The points that the icon's way between card and header bends towards.
Vec2 bendNearCard(const MainListItem* card) {
    return {card->width() * 0.25f, card->icon->y()};
}

Vec2 bendNearHeader(const MainListItem* card) {
    return {card->width() * 0.5f, card->icon->height() * 0.4f};
}

} // namespace

void LevelView::play(Node* node, const Action& action) const {
    if (animated)
        node->run(action);
    else
        node->skipToEndOf(action);
}

float LevelView::headerGap() const {
    return kHeaderGapPerListHeight * mainList->height();
}

float LevelView::calculateExpandedMainItemHeight(MainListItem* card) const {
    // The four gaps lie below the grid size, between it and the title, between title and icon, and
    // above the icon. With a list 1000 high they take 4 * 20 = 80. `animateMainItemContent` places
    // the parts by the same sum, so the two must change together.
    return 4 * headerGap() + card->dimension->height() + card->title->lineHeight() + card->icon->height() +
           UIHelper::getCutoutHeight();
}

MainListItem* LevelView::createTempMainItem(int row) {
    ListItem* card = mainList->getItemAt(row);
    const MainCategoryItem& pack = GameData::mainListData[row];
    // Taken in the view's coordinates, because the copy becomes a child of the view and not of the
    // scrolling container. The row must have a view, which `onMainListItemClick` has checked.
    clickedCardPos = card->positionIn(this);
    card->setVisible(false);

    MainListItem* copy = MainListItem::create(mainList->width() * cardWidthFactor, pack.flag, pack.label,
                                              MainListItem::dimensionText(pack.gridSize), "subcat_item.png");
    copy->setProgress(pack.completed, pack.total);
    copy->setTouchEnabled(false);
    copy->setPosition(clickedCardPos);
    return copy;
}

void LevelView::startMainListAnimation(int row) {
    tempMainItem = createTempMainItem(row);
    addChild(tempMainItem, kHeaderZ);

    // Makes the packs shrink towards the tapped card: with a card 100 high at y 650 in a layer
    // 1000 high, the anchor's y is (650 - 50) / 1000 = 0.6.
    UIHelper::changeAnchorPoint(contentLayer, {0.5f, (clickedCardPos.y - cardHeight / 2) / contentLayer->height()});
    play(contentLayer, together(scaleTo(kPacksAwayTime, kPacksAwayScale, kEase), fadeOut(kPacksAwayTime, kEase)));

    animateMainItemContent(tempMainItem);
    expandMainCat({mainList->width(), headerHeight}, {mainList->x() + mainList->width() / 2, height()});
    // Runs on the view itself, so the `stopActions` in `leave` also cancels levels that have not
    // been loaded yet.
    play(this, after(kLevelsDelay, [this, row] { loadSubCategory(row); }));
}

void LevelView::expandMainCat(Size size, Vec2 position) {
    play(tempMainItem, sequence(together(resizeTo(kHeaderTime, size, kEase), moveTo(kHeaderTime, position, kEase),
                                         tintTo(kHeaderTime, kHeaderColor, kEase)),
                                call([this] {
                                    // `leave` does not stop the header's own actions, so this can
                                    // still run while the view is leaving, and must not overwrite
                                    // that state.
                                    if (currentState == State::OpeningPack)
                                        currentState = State::PackOpen;
                                    subList->setEnabled(true);
                                    fillHeaderCorners();
                                })));
}

void LevelView::fillHeaderCorners() {
    headerCorners = ColorLayer::create(kHeaderColor, {tempMainItem->width(), headerGap()});
    // The strip covers the top gap of the header: from 280 to 300 with a height of 300 and a gap
    // of 20. It lies behind the header's other children.
    headerCorners->setY(headerHeight - headerGap());
    tempMainItem->addChild(headerCorners, -1);
}

void LevelView::animateMainItemContent(MainListItem* item) const {
    // The content keeps the card's size in the middle of the header, so the header's bottom lies below its own.
    const Size content = item->contentNode->size();
    // In the content's coordinates, the header's lower edge is below zero: a header of 300 around
    // content of 160 gives -70.
    const float headerBottom = -(headerHeight - cardContentHeight) / 2;

    if (Node* progress = item->rightPart)
        play(progress, moveTo(kHeaderTime, {content.width, content.height - progress->height()}, kEase));

    Label* dimension = item->dimension;
    // As a child of the header itself, the grid size is placed from the header's lower edge, so
    // its y needs no `headerBottom`.
    UIHelper::changeParent(dimension, item);
    // The same gap as between the header's other parts: a fixed 10 points crowds the grid size onto the edge.
    play(dimension, moveTo(kHeaderTime, {(mainList->width() - dimension->width()) / 2, headerGap()}, kEase));

    // With a bottom of -70, a gap of 20 and a grid size 30 high, the title comes to -70 + 40 + 30
    // = 0.
    const float titleY = headerBottom + 2 * headerGap() + dimension->height();
    play(item->title, moveTo(kHeaderTime, {(content.width - item->title->width()) / 2, titleY}, kEase));

    // The icon is placed by its centre, hence half its height: above a title at 0 that is 40 high,
    // an icon of 80 goes to 20 + 40 + 40 = 100.
    const Vec2 iconPlace{content.width / 2, titleY + headerGap() + item->title->height() + item->icon->height() / 2};
    play(item->icon, together(bezierTo(kHeaderTime, bendNearCard(item), bendNearHeader(item), iconPlace, kEase),
                              scaleTo(kHeaderTime, 1.f, kEase)));

    if (onAnimationStarted)
        onAnimationStarted(true);
}

void LevelView::enterSubList() {
    const std::vector<ListItem*> rows = subList->liveItems();
    float drop = 0;
    for (ListItem* row : rows) {
        // The drop adds up, so rows of 100 start 100, 200 and 300 below their places. All arrive
        // at the same time, the lower ones moving faster, and the list seems to unfold.
        drop += row->height();
        row->setY(row->restY - drop);
        play(row, together(fadeIn(kLevelsEnterTime, kEase), moveTo(kLevelsEnterTime, {row->x(), row->restY}, kEase)));
    }
    // Without rows there is none to carry the timer below, and the owner is not told of a next
    // level.
    if (rows.empty())
        return;
    // The timer sits on a row, so `closeSubList` cancels it along with the row's entry. By the
    // time it fires, the next level may have been scrolled out of sight and have no view.
    play(rows.back(), after(kLevelsEnterTime, [this] {
             ListItem* next = subList->getItemAt(subVisibleIndex);
             if (next && onLevelListShown && currentState != State::Leaving)
                 onLevelListShown(next);
         }));
}

bool LevelView::backwards() {
    if (currentState != State::PackOpen)
        return false;
    currentState = State::ClosingPack;
    // A read still waiting would otherwise start a level, or fill the list, while the pack closes.
    stopTimer(kReadTimer);
    // Stays off until the last step of `contractMainCat` turns it on again.
    input().setEnabled(false);
    subList->setEnabled(false);
    subList->stopUpdates();

    contractMainCat();
    closeSubList();
    // Closing uses `run` and not `play`, so it takes its full time even when transitions don't
    // animate.
    contentLayer->run(sequence(delay(kPacksReturnDelay),
                               together(scaleTo(kPacksReturnTime, 1.f, kEase), fadeIn(kPacksReturnTime, kEase)),
                               call([this] { topPanel->setEnabled(true); })));
    if (onAnimationStarted)
        onAnimationStarted(false);
    return true;
}

void LevelView::contractMainCat() {
    // The strip has the full width of the header and would stick out of the shrinking card.
    headerCorners->removeFromParent();
    animateIconBack();
    const Size cardSize{mainList->width() * cardWidthFactor, cardHeight};
    tempMainItem->run(sequence(together(moveTo(kHeaderTime, clickedCardPos, kEase),
                                        resizeTo(kHeaderTime, cardSize, kEase), tintTo(kHeaderTime, kWhite, kEase)),
                               call([this] {
                                   clickedCard->setVisible(true);
                                   tempMainItem->removeFromParent();
                                   subList->removeAllItems();
                                   levels.clear();
                                   // Makes the next opening read its levels anew, even for the
                                   // same pack.
                                   levelsRead = false;
                                   mainList->setEnabled(true);
                                   currentState = State::PackList;
                                   input().setEnabled(true);
                               })));
}

void LevelView::animateIconBack() {
    // The real card was only hidden, so its parts still have the places that the copy's must
    // return to. The bend points are passed in the opposite order to the opening, which takes the
    // icon back along its way.
    const MainListItem* card = clickedCard;
    const auto moveBack = [](Node* part, const Node* counterpart) {
        if (part && counterpart)
            part->run(moveTo(kHeaderTime, counterpart->position(), kEase));
    };
    tempMainItem->icon->run(
        together(bezierTo(kHeaderTime, bendNearHeader(card), bendNearCard(card), card->icon->position(), kEase),
                 scaleTo(kHeaderTime, MainListItem::iconScale, kEase)));
    moveBack(tempMainItem->title, card->title);
    moveBack(tempMainItem->rightPart, card->rightPart);
    moveBack(tempMainItem->dimension, card->dimension);
}

void LevelView::closeSubList() {
    const std::vector<ListItem*> rows = subList->liveItems();
    std::size_t rowsBelow = rows.size();
    for (ListItem* row : rows) {
        row->stopActions();
        // The lowest row leaves first: three rows wait 0.1, 0.05 and 0 seconds. The count is
        // lowered before use, so it ends at 0 and does not wrap.
        row->run(
            sequence(delay(--rowsBelow * kLevelsLeaveStagger),
                     together(fadeOut(kLevelsLeaveTime, kEase), moveBy(kLevelsLeaveTime, {0, -row->height()}, kEase),
                              tintTo(kLevelsLeaveTime, kWhite, kEase))));
    }
    // The list goes before its upper rows have faded by themselves.
    subList->run(sequence(fadeOut(kLevelsLeaveTime, Ease::QuadIn), call([this] {
                              subList->setVisible(false);
                              // Made opaque again for the next opening, once the list is hidden so
                              // that it does not flash up.
                              subList->setOpacity(255);
                          })));
}

void LevelView::leave() {
    currentState = State::Leaving;
    stopActions();
    stopTimer(kReadTimer);
    mainList->stopUpdates();
    mainList->setEnabled(false);
    // Opening a pack had disabled the panel, and the closing that would enable it again may not
    // happen.
    topPanel->setEnabled(true);
    if (!tempMainItem)
        return;
    // The header and the level list are children of the view and not of `contentLayer`, so they
    // are faded separately.
    tempMainItem->run(fadeOut(kLeaveTime));
    subList->run(fadeOut(kLeaveTime));
}
