/*
 * Shows the coin balance and plays rewards as coins that fly into the counter. The balance is
 * expected to include the reward already, so the label subtracts the coins still listed in the
 * coins vector, and each landing takes one off that list. createCoins adds hidden coins, moveCoins
 * launches whatever is hidden, and land() settles each. The landing that empties the list sets off
 * the pulse, the release of input and the confetti.
 */
#include "scenes/top_panel/CoinView.h"

#include "core/HintManager.h"
#include "core/Math.h"
#include "core/SoundManager.h"
#include "core/Typography.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "scenes/backgrounds/Confetti.h"

#include <algorithm>

using namespace engine;
using norra::Math;

namespace {

constexpr int kCoinZ = 1; // coins slip in behind the counter's picture
constexpr int kPictureZ = 2;
constexpr int kLabelZ = 3;
constexpr int kPlusZ = 10;
constexpr int kConfettiZ = 100;

constexpr float kPulseTime = 0.5f;
constexpr float kCoinStagger = 0.1f;
constexpr float kFlightTime = 0.6f;
constexpr float kTraceFadeTime = 0.3f;

} // namespace

bool CoinView::init() {
    setAnchor(anchor::kCentre);
    setCascadeOpacity(true);

    ImageView* picture = ImageView::create(sheetFrame("hint_view.png"));
    picture->setAnchor(anchor::kBottomLeft);
    addChild(picture, kPictureZ);
    // The counter is as large as its picture; the label and the button below are measured from
    // this size, so it must be set first.
    setSize(picture->size());

    countLabel = makeLabel("", boldFont(45));
    fitCentred(countLabel, {0.38f * width(), 0.75f * height()});
    countLabel->setPosition(size().at(0.523f, 0.5f));
    addChild(countLabel, kLabelZ);
    updateView();

    const float side = 0.25862f * width();
    plusButton = Button::create(sheetFrame("rect.png"));
    plusButton->setSliced(true);
    plusButton->setSize({side, side});
    plusButton->setPosition({width() - side / 2, height() / 2});
    plusButton->setOpacity(0);
    addChild(plusButton, kPlusZ);
    return true;
}

void CoinView::updateView() const {
    // With a balance of 50 and 5 coins in the air the label reads 45, then gains one with each
    // landing.
    countLabel->setText(std::to_string(HintManager::getRemaining() - std::ssize(coins)));
}

void CoinView::coinAddAnimation() {
    // A pulse that is still running is dropped, so two never pull at the label's scale together;
    // the new one starts from the present scale.
    countLabel->stopActions();
    countLabel->run(sequence(scaleTo(kPulseTime, 1.5f, Ease::CubicOut), call([this] { updateView(); }),
                             scaleTo(kPulseTime, 1.f, Ease::CubicIn)));
}

void CoinView::animateAndAddCoins(int count) {
    createCoins(count);
    moveCoins();
    SoundManager::sfx(sound::kBonus);
}

Node* CoinView::screenLayout() {
    // Needs the counter to be in a panel that is itself in a layout, so rewards can be shown only
    // after it has been added.
    return parent()->parent();
}

void CoinView::createCoins(int count) {
    const Node* screen = screenLayout();
    for (int i = 0; i < count; ++i) {
        ImageView* coin = ImageView::create(sheetFrame("coin.png"));
        // Being hidden is what marks a coin as waiting: moveCoins launches the hidden ones and
        // skips the rest.
        coin->setVisible(false);
        // The coin is a child of the counter, so the starting point on the screen is converted
        // through world coordinates into the counter's own.
        coin->setPosition(toLocal(screen->toWorld(screen->size().at(0.5f, 0.35f))));
        addChild(coin, kCoinZ);
        coins.push_back(coin);
    }
    updateView();
}

void CoinView::moveCoins() {
    // A flight that ends a chain which holds input off, as a collected reward does, holds it off in its own name until
    // the last coin, and the chain may let go. A flight of no coins has no last coin, so it holds nothing.
    const bool launches = std::ranges::any_of(coins, [](const ImageView* coin) { return !coin->isVisible(); });
    if (launches && !input().isEnabled()) {
        holdsInput = true;
        input().holdOff(this);
    }
    // Starts are staggered by 0.1 s: three coins leave at 0, 0.1 and 0.2 s and land at 0.6, 0.7
    // and 0.8 s. The wait begins at 0 again for a reward that joins later, so its coins may land
    // before earlier ones; land() therefore checks for an empty list, not for the last coin.
    float wait = 0;
    for (ImageView* coin : coins) {
        if (coin->isVisible())
            continue;
        coin->setVisible(true);
        coin->run(sequence(delay(wait), swoopTo(kFlightTime, coin->position(), centre(), Ease::CubicIn),
                           call([=, this] { land(coin); })));
        if (coin == coins.back())
            coin->run(sequence(delay(wait), tween(kFlightTime, 0, 1, [=, this](float) { setStarTrace(coin); })));
        wait += kCoinStagger;
    }
}

Action CoinView::swoopTo(float seconds, Vec2 from, Vec2 to, Ease ease) {
    const Vec2 middle = (from + to) / 2;
    // From (0, 0) to (100, 200) the control points are (50, 0) and (100, 100): the first is level
    // with the start, the second directly below the target.
    return bezierTo(seconds, {middle.x, from.y}, {to.x, middle.y}, to, ease);
}

void CoinView::setStarTrace(const Node* coin) {
    const Rect box = coin->bounds();
    for (int i = 0; i < 2; ++i) {
        ImageView* star = ImageView::create(sheetFrame("sparkle.png"));
        star->setScale(Math::randomf(0.2f, 0.5f));
        star->setPosition({Math::randomf(box.x, box.right()), Math::randomf(box.y, box.top())});
        // The stars belong to the counter, not to the coin, so they stay where they were dropped
        // and form a trail.
        addChild(star);
        star->run(sequence(fadeOut(kTraceFadeTime), removeSelf()));
    }
}

void CoinView::credit(ImageView* coin) {
    std::erase(coins, coin);
    coin->removeFromParent();
    updateView();
}

void CoinView::land(ImageView* coin) {
    credit(coin);
    if (!coins.empty())
        return;
    coinAddAnimation();
    // Only a flight that took over a hold ends it: one that began with input on would cut short whatever the
    // player has started meanwhile.
    if (holdsInput)
        endHold();
    confetti(screenLayout());
}

void CoinView::onExit() {
    Layout::onExit();
    if (coins.empty())
        return;
    // Uses credit() rather than land(), which brings the label up to date without a pulse or
    // confetti on a screen being left. The removed coins will no longer call land(), so the hold
    // on input must be ended here.
    while (!coins.empty())
        credit(coins.back());
    if (holdsInput)
        endHold();
}

/// Lets go of the flight's own hold only: the screens' switch and other chains' holds are theirs to let go.
void CoinView::endHold() {
    holdsInput = false;
    input().letGo(this);
}

void CoinView::confetti(Node* area) {
    const auto fire = [area](const ConfettiConfig& config, float startX) {
        Confetti* burst = Confetti::create(config, startX);
        area->parent()->addChild(burst, kConfettiZ);
        burst->render();
        return burst;
    };
    // Earlier bursts are cleared before the two pointers to them are overwritten.
    clearConfetti();
    ConfettiConfig config = getConfettiConfig();
    confettiLeft = fire(config, 0);
    // The right burst mirrors the left: the sideways speed of 60 becomes -60.
    config.sideSpeed = -config.sideSpeed;
    confettiRight = fire(config, area->width());
}

ConfettiConfig CoinView::getConfettiConfig() {
    return {.area = visibleSize(),
            .sideSpeed = 60,
            .riseSpeed = -visibleSize().height / 12,
            .maxFallSpeed = 10,
            .flutterRate = 0.02f,
            .drag = 0.0375f,
            .scale = 1};
}

void CoinView::clearConfetti() {
    for (Confetti* burst : {confettiLeft.get(), confettiRight.get()})
        if (burst)
            burst->clear();
}
