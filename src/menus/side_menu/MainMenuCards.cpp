/*
 * Opens and closes a single card with its page, as sets of animations started together. A tap
 * passes from `onCardTouch` to `cardClicked`, which runs the card's action or, if it has a page,
 * marks it open and starts the opening; `closeMenuRow` plays the way back. Each way blocks input
 * first and gives it back in a callback after `kTransitionTime`. `openRow` stays set until the
 * closing's callback.
 */
#include "menus/side_menu/MainMenu.h"

#include "core/SoundManager.h"
#include "engine/scene/Input.h"
#include "menus/side_menu/MenuPage.h"

// The opening and closing of one card.

using namespace engine;

namespace {

constexpr Ease kOpening = Ease::CubicInOut;
constexpr Ease kClosing = Ease::CubicOut;
constexpr Color kPressedCard{242, 242, 242};
constexpr int kOpenCardZ = 30;

/// From the tap until the page takes input, and the same on the way back.
constexpr float kTransitionTime = 1;
/// As a share of the base time.
constexpr float kPageSlideShare = 0.5545f;
constexpr float kGroupStagger = 0.05f;
constexpr float kReturnTime = 0.3f;

constexpr float kSmallIconScale = 0.7f;
constexpr float kIconPressDepth = 0.2f;

} // namespace

// With no card open the icon is at 1, or 0.8 while pressed; with one open, at 0.7 or 0.5.
float MainMenu::getCloseIconScale(bool released) const {
    return (openRow ? kSmallIconScale : 1) - (released ? 0 : kIconPressDepth);
}

void MainMenu::onCardTouch(MenuRow* card, TouchPhase phase) {
    // A moving finger leaves the pressed colour as it is. Of the phases that get past here, all
    // but `Began` restore white, and only `Ended` counts as a tap.
    if (!contentBoxesReady || card->open || phase == TouchPhase::Moved)
        return;
    card->setColor(phase == TouchPhase::Began ? kPressedCard : kWhite);
    if (phase == TouchPhase::Ended)
        cardClicked(card);
}

void MainMenu::onBackButtonClick() {
    // Checked before input goes off: `navigateBack` returns early when not at rest, and nothing
    // would switch input on again.
    if (!isAtRest())
        return;
    // Every step back that can start now switches input on again when it ends.
    input().setEnabled(false);
    navigateBack();
}

void MainMenu::cardClicked(MenuRow* card) {
    SoundManager::sfx(sound::kClick);
    // A page takes precedence, even on a card that also has an action.
    if (!card->page) {
        card->action();
        return;
    }
    beginTransition();
    openRow = card;
    card->open = true;
    startMenuRowAnimation(card);
}

void MainMenu::startMenuRowAnimation(MenuRow* card) {
    card->setZOrder(kOpenCardZ);
    // The card's top ends half a row above the layout, so its lower half stays below the header's
    // edge, and `slidePageIn` puts the page at the card's bottom.
    card->run(moveTo(baseTime, {card->x(), rowsLayout->height() + rowHeight / 2}, kOpening));
    for (MenuRow* other : rows) {
        other->setTouchEnabled(false);
        if (other == card)
            continue;
        const float time = baseTime / 2;
        const Vec2 lifted = cardPlace(other) + Vec2{0, 0.2f * rowHeight};
        other->run(eased(kOpening, together(scaleTo(time, 0.8f), moveTo(time, lifted), fadeOut(time))));
    }

    versionLabel->run(moveTo(0.33f * baseTime, {versionLabel->x(), -versionLabel->height() / 2}, kOpening));
    const float riseTime = 0.656f * baseTime;
    backButton->run(sequence(delay(kPageSlideShare * baseTime),
                             eased(kOpening, together(moveTo(riseTime, versionPlace()), fadeIn(riseTime)))));
    slidePageIn(card);
    shrinkHeader();

    // The page is told that it has been entered while input is still off.
    run(after(kTransitionTime, [this] {
        openRow->page->onEnterMenuPage();
        endTransition();
    }));
}

// When it returns early, `then` is dropped, not kept for later.
void MainMenu::closeMenuRow(Node* parent, const std::function<void()>& then) {
    if (!openRow || !isAtRest())
        return;
    beginTransition();

    slidePageOut(openRow);
    const float cardDelay = 0.366f + 0.01f * static_cast<float>(openRow->focusGrid.size());
    openRow->run(sequence(delay(cardDelay), moveTo(0.63f, cardPlace(openRow), kClosing)));
    for (MenuRow* other : rows) {
        if (other == openRow)
            continue;
        const Action back =
            together(scaleTo(kReturnTime, 1.f), moveTo(kReturnTime, cardPlace(other)), fadeIn(kReturnTime));
        // 0.7 + 0.3 seconds: the cards are back just as the transition ends.
        other->run(sequence(delay(0.7f), eased(kClosing, back)));
    }
    backButton->run(sequence(delay(0.23f), moveTo(kReturnTime, backButtonPlace(), kClosing)));
    versionLabel->run(sequence(delay(0.76f), moveTo(0.4f, versionPlace(), kClosing)));
    restoreHeader();

    run(after(kTransitionTime, [this, parent, then] {
        std::exchange(openRow, nullptr)->open = false;
        for (MenuRow* card : rows)
            card->setTouchEnabled(true);
        // Comes after `openRow` is cleared and before `closeMenu`, which would otherwise turn back
        // to `closeMenuRow` or refuse for not being at rest.
        endTransition();
        if (parent && then)
            closeMenu(parent, then);
    }));
}

void MainMenu::slidePageIn(MenuRow* card) {
    card->page->setY(rowsLayout->height() - rowHeight / 2);
    card->page->setVisible(true);

    const float time = kPageSlideShare * baseTime;
    // A relative move, which `slidePageOut` undoes with an equal one upwards, so the nodes don't
    // drift over repeated openings.
    const Action slide = eased(kOpening, together(moveBy(time, {0, -margin}), fadeIn(time)));
    float wait = 0.7f * baseTime;
    for (const std::vector<Node*>& group : card->focusGrid) {
        for (Node* node : group)
            node->run(sequence(delay(wait), slide));
        wait += kGroupStagger;
    }
}

void MainMenu::slidePageOut(MenuRow* card) {
    const float time = kPageSlideShare * baseTime;
    const Action slide = sequence(eased(kClosing, together(moveBy(time, {0, margin}), fadeOut(time))),
                                  call([page = card->page] { page->setVisible(false); }));
    float wait = kGroupStagger * static_cast<float>(card->focusGrid.size());
    for (const std::vector<Node*>& group : card->focusGrid) {
        // The last group leaves first: three groups wait 0.1, 0.05 and 0 seconds. The clamp keeps
        // rounding from making a delay negative.
        wait = std::max(0.f, wait - kGroupStagger);
        for (Node* node : group)
            node->run(sequence(delay(wait), slide));
    }
}

void MainMenu::shrinkHeader() {
    const float time = 0.8f * baseTime;
    // The title's top edge in the header: 224 for a room of 280. An icon 100 high is 70 when
    // small, so its centre goes 35 below that.
    const float titleTop = 0.8f * headerRoom();
    headerCover->run(moveTo(time, {0, 0}, kOpening));
    titleText->run(eased(kOpening, together(moveTo(time, {titleText->x(), titleTop}), scaleTo(time, 0.5f))));

    // The small icon's top is level with the small title's.
    const float iconY = height() - header->height() + titleTop - kSmallIconScale * closeIcon->height() / 2;
    closeIcon->run(scaleTo(time, kSmallIconScale, kOpening));
    menuButton()->run(moveTo(time, {menuButton()->x(), iconY}, kOpening));
}

void MainMenu::restoreHeader() {
    // Starting at 0.5 seconds and lasting 0.3, the header is restored before the transition ends.
    const auto later = [](const Action& action) { return sequence(delay(0.5f), eased(kClosing, action)); };
    headerCover->run(later(moveTo(kReturnTime, {0, header->height()})));
    titleText->run(later(together(moveTo(kReturnTime, titlePlace()), scaleTo(kReturnTime, 1.f))));
    closeIcon->run(later(scaleTo(kReturnTime, 1.f)));
    menuButton()->run(later(moveTo(kReturnTime, menuButtonPlace())));
}
