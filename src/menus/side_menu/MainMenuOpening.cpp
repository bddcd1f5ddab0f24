#include "menus/side_menu/MainMenu.h"

#include "engine/render/Shape.h"
#include "engine/scene/Input.h"
#include "menus/side_menu/MenuPage.h"
#include "platform/ObjCalls.h"
#include "scenes/common/CommonScene.h"

// The opening and closing of the whole menu.

using namespace engine;

namespace {

constexpr Ease kEase = Ease::ExpoInOut;
constexpr Color kDiscColor{251, 251, 251};

constexpr float kDiscTime = 0.7f;
constexpr float kAppearDelay = 0.4f;
constexpr float kSlideTime = 0.53f;
constexpr float kRiseSpread = 0.1f;
constexpr float kDropSpread = 0.5f;
constexpr float kVersionTime = 0.3f;

constexpr float kButtonTravelTime = 0.76f;
constexpr float kButtonReturnDelay = 0.5f;
constexpr float kOvalFadeTime = 0.3f;
constexpr float kIconFrameTime = 0.04f;

constexpr float kDiscCloseDelay = 0.3f;
/// When the disc is gone, and with it the menu: from then on the button takes touches.
constexpr float kClosedTime = kDiscCloseDelay + kDiscTime;

/// Narrows the icon while its button travels, as if by the speed.
Action squeeze(Node* icon) {
    constexpr float kNarrowest = 0.75f;
    const auto apply = [icon](float scale) { icon->setScaleX(scale); };
    return sequence(tween(kButtonTravelTime / 2, 1, kNarrowest, apply),
                    tween(kButtonTravelTime / 2, kNarrowest, 1, apply));
}

} // namespace

void MainMenu::beginTransition() {
    // A finger that is down would leave its button looking pressed, or press it once it has moved away.
    input().touchCancel();
    input().setEnabled(false);
    inTransition = true;
    // Something else on the screen may switch input on before the transition has ended.
    rowsLayout->setEnabled(false);
}

void MainMenu::endTransition() {
    inTransition = false;
    rowsLayout->setEnabled(true);
    input().setEnabled(true);
}

bool MainMenu::isAtRest() const {
    return !inTransition && !(openRow && openRow->page->isAnimRunning());
}

void MainMenu::navigateBack() {
    if (!isAtRest())
        return;
    if (!openRow)
        scene->openMenu(localeAware);
    else if (openRow->page->onBackPressed())
        closeMenuRow(nullptr, {});
}

void MainMenu::openMenu(Node* parent) {
    beginTransition();
    bannerWasVisible = ObjCalls::AdsBannerIsVisibled();
    ObjCalls::AdsBannerVisibled(false);

    const Vec2 origin{menuButton()->x(), scene->menuBtnRestY()};
    const float radius = (Vec2{0, height()} - origin).length();
    Shape* disc = Shape::create();
    disc->addDot({}, radius, kDiscColor);
    disc->setSize({radius, radius});
    disc->setPosition(origin);
    disc->setScale(0);
    disc->setName(kDiscName);
    disc->listenToTouches(TouchHandlers::swallowAll());
    disc->run(sequence(delay(0.1f), scaleTo(kDiscTime, 1.f, kEase)));
    parent->addChild(disc, kZ - 1);

    // The button may still be on its way home from the last menu.
    menuButton()->stopActions();
    menuButton()->setCascadeOpacity(false);
    menuButton()->run(together(moveTo(kButtonTravelTime, menuButtonPlace(), kEase), fadeOut(kOvalFadeTime)));
    closeIcon->run(squeeze(closeIcon));

    run(after(kAppearDelay, [this] {
        setVisible(true);
        appearAnim();
    }));
}

Vec2 MainMenu::cardHidingPlace(const MenuRow* card) const {
    return cardPlace(card) - Vec2{0, cardPlace(rows.back()).y + rowsLayout->y()};
}

float MainMenu::heightInStack(const MenuRow* card) const {
    return static_cast<float>(card->tag()) / static_cast<float>(rows.size());
}

void MainMenu::appearAnim() {
    for (MenuRow* card : rows) {
        card->setPosition(cardHidingPlace(card));
        card->run(sequence(delay((1 - heightInStack(card)) * kRiseSpread), moveTo(kSlideTime, cardPlace(card), kEase)));
    }
    header->run(moveTo(kSlideTime, {0, height() - header->height()}, kEase));
    run(after(kRiseSpread + kSlideTime, [this] { finishAppearing(); }));
}

void MainMenu::finishAppearing() {
    createContentBoxes();
    versionLabel->run(scaleTo(kVersionTime, 1.f, kEase));
    closeIcon->run(playFrames(closeIconFrames, kIconFrameTime));
    endTransition();
}

void MainMenu::closeMenu(Node* parent, const std::function<void()>& done) {
    if (openRow) {
        closeMenuRow(parent, done);
        return;
    }
    if (!isAtRest() || !beginClosing())
        return;
    beginTransition();

    for (MenuRow* card : rows) {
        card->run(sequence(delay(heightInStack(card) * kDropSpread), moveTo(kSlideTime, cardHidingPlace(card), kEase)));
    }
    versionLabel->run(scaleTo(kVersionTime, 0.f, kEase));
    header->run(sequence(delay(0.1f), moveTo(kSlideTime, {0, height()}, kEase)));
    sendMenuButtonHome();

    const auto finish = [this, done] {
        // Before `done`: from then on the screen may leave, or open the next menu, and decides about the banner.
        ObjCalls::AdsBannerVisibled(bannerWasVisible);
        if (done)
            done();
    };
    parent->childNamed(kDiscName)->run(sequence(delay(kDiscCloseDelay), scaleTo(kDiscTime, 0.f, kEase), call(finish)));
}

void MainMenu::sendMenuButtonHome() {
    // These outlast the menu, so they run on the button and its icon. The button is whole again, oval and menu symbol,
    // by the time it takes touches and before it lands: a lone cross there would look like something still to close.
    const Vec2 home{menuButton()->x(), scene->menuBtnRestY()};
    const float turnTime = kClosedTime - kButtonReturnDelay;
    menuButton()->run(sequence(delay(kButtonReturnDelay),
                               together(moveTo(kButtonTravelTime, home, kEase),
                                        sequence(delay(turnTime - kOvalFadeTime), fadeIn(kOvalFadeTime)))));
    const float frameTime = turnTime / static_cast<float>(closeIconFrames.size());
    closeIcon->run(sequence(
        delay(kButtonReturnDelay),
        together(squeeze(closeIcon), playFrames({closeIconFrames.rbegin(), closeIconFrames.rend()}, frameTime))));
}
