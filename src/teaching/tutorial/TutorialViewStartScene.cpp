/*
 * Leads the player from the play button to a pack's card and on to a level's card, lifting one of
 * them at a time. Each indicate call returns what the step before had lifted, and the click on a
 * card either opens the pack or closes the tutorial and starts the level. Between steps the dim is
 * lightened, not removed, so that the next step can darken it again.
 */
#include "teaching/tutorial/TutorialViewStartScene.h"

#include "menus/levels/LevelView.h"
#include "menus/start/StartScene.h"

using namespace engine;

namespace {

/// The hand comes from below and to the right.
constexpr float kHandAngle = -45;
constexpr float kHandDelay = 0.5f;
constexpr float kHandFadeTime = 0.4f;
constexpr float kSwingPerCardHeight = 0.66f;
constexpr float kPackHandDepth = 0.7f;
constexpr float kLevelHandDepth = 0.75f;

} // namespace

TutorialViewStartScene* TutorialViewStartScene::create(StartScene* screen) {
    return make<TutorialViewStartScene>(screen);
}

void TutorialViewStartScene::indicatePlayButton() {
    if (isClosing())
        return;
    lift(scene->playBtn);
    // Runs on the tutorial, so a press of the button within this delay cancels the hand through
    // `lighten`.
    run(after(kHandDelay, [this] {
        oscillateHand(scene->playBtn->position(), scene->playBtn->height() / 2, kHandAngle);
        showControls(kHandFadeTime);
    }));
}

void TutorialViewStartScene::playButtonClicked() {
    if (isClosing())
        return;
    // The button stays lifted, so it is disabled against a second press until
    // `putBackHighlightedUI` enables it again.
    scene->playBtn->setEnabled(false);
    lighten();
}

void TutorialViewStartScene::indicateMainListItem(ListItem* item, CustomListView* list) {
    indicateCard(item, list, kPackHandDepth, [this, item] { onMainListItemClick(item); });
}

void TutorialViewStartScene::indicateSubListItem(ListItem* item, CustomListView* list) {
    indicateCard(item, list, kLevelHandDepth, [this] { nextScene(scene->levelView); });
}

void TutorialViewStartScene::indicateCard(ListItem* card, CustomListView* list, float handDepth,
                                          std::function<void()> onClick) {
    if (isClosing())
        return;
    putBackHighlightedUI();
    // An earlier step may have faded the dim out.
    run(fadeTo(kDimTime, dimAlpha));

    // The card may be a step short of the end of its entry.
    card->stopActions();
    card->setY(card->restY);
    card->setOpacity(255);
    lift(card);
    liftedNode = card;
    list->adapter->growAndShrinkListItem(card);
    // Only the Ended phase counts as a click; the others just switch between the pressed and the
    // released look.
    card->setTouchHandler([card, onClick = std::move(onClick)](Widget*, TouchPhase phase) {
        if (card->isPressed())
            card->mouseDown();
        else
            card->mouseUp();
        if (phase == TouchPhase::Ended)
            onClick();
    });

    // The depth counts down from the card's y. A card 200 high at y 500 with a depth of 0.7 has
    // its target at 360, and the swing starts 132 away.
    oscillateHand({card->width() / 2, card->y() - handDepth * card->height()}, kSwingPerCardHeight * card->height(),
                  kHandAngle);
    showControls(kDimTime);
}

void TutorialViewStartScene::onMainListItemClick(ListItem* item) {
    lighten();
    // The card is back in its list before the level view handles the click.
    putBackHighlightedUI();
    scene->levelView->onMainListItemClick(item->tag());
    coverHeader(scene->levelView, item->tag());
}

/// A copy of the pack's card grows along with the header, so that the card stays above the dim as it opens.
void TutorialViewStartScene::coverHeader(LevelView* levelView, int row) {
    MainListItem* copy = levelView->createTempMainItem(row);
    headerCopy = copy;
    // Not in the container, whose fade has just begun and would take the copy with it.
    addChild(copy);
    levelView->animateMainItemContent(copy);

    const auto follow = [this, copy, header = levelView->tempMainItem](float /*progress*/) {
        if (!header)
            return;
        copy->setPosition(header->positionIn(this));
        copy->setSize(header->size());
        copy->setColor(header->color());
    };
    constexpr float kTime = LevelView::kHeaderTime;
    // The copy keeps following the header while it fades: both end `kDimTime` after the header's
    // own time, and only then is it removed.
    copy->run(sequence(together(tween(kTime + kDimTime, 0, 1, follow), sequence(delay(kTime), fadeOut(kDimTime))),
                       removeSelf()));
}

void TutorialViewStartScene::nextScene(LevelView* levelView) {
    // Unlike `closeTutorial`, this path doesn't mark the tutorial as viewed.
    beginClosing();
    putBackHighlightedUI();
    lighten(kCloseTime);
    run(after(kCloseTime, [this, levelView] {
        scene->removeTutorial();
        levelView->onSubListItemClick(levelView->subVisibleIndex);
    }));
}

void TutorialViewStartScene::putBackHighlightedUI() {
    // Does nothing if the button isn't lifted, so this may run at any step.
    putBack(scene->playBtn);
    scene->playBtn->setEnabled(true);

    // It goes on pulsing, as the card to play next does in any list.
    if (ListItem* card = std::exchange(liftedNode, {})) {
        putBack(card);
        // Back in the list, the card must no longer trigger a tutorial step.
        card->setTouchHandler({});
        card->mouseUp();
    }
}

void TutorialViewStartScene::closeTutorial() {
    if (isClosing())
        return;
    // Done before the fade, so that a tap on the card meanwhile can't start `nextScene`.
    putBackHighlightedUI();
    // The base fades only the dim and the container, so the copy would otherwise stay in view.
    if (headerCopy)
        headerCopy->removeFromParent();
    TutorialView::closeTutorial();
}
