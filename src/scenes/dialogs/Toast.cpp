/*
 * Drops a banner in frame by frame, writes the message on it and later lifts it out again. `show`
 * starts the updates after a short delay, and each `update` plays one step until the last one
 * creates the text, switches input on and stops the updates. A label that exists therefore marks a
 * finished drop-in, and `navigateBack` and `withdraw` both decide by it. Either way out ends in
 * `finishClosing`, which undoes what `init` and `show` set up: picture sheets, backdrop and
 * stopped background.
 */
#include "scenes/dialogs/Toast.h"

#include "core/ConfigManager.h"
#include "core/SoundManager.h"
#include "core/Typography.h"
#include "core/UIHelper.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "scenes/backgrounds/DynamicBackground.h"
#include "scenes/common/CommonScene.h"

#include <array>

using namespace engine;

namespace {

constexpr std::array kSheets{"toast_1", "toast_2"};
constexpr int kBackdropZ = 499;
constexpr float kStartDelay = 0.1f;
constexpr float kLeaveTime = 0.3f;

// The drop-in first plays a frame a step; then the finished banner bounces into place.
constexpr int kAlertStep = 15;
constexpr int kFirstBounceStep = 16;
constexpr int kLastStep = 26;

struct Pose {
    float top; ///< as a share of the screen's height
    Vec2 scale = {1, 1};
};

// One pose for each step from 16 to 26, so eleven in all. A shorter list would still compile, and
// the steps left over would get a top of 0.
constexpr std::array<Pose, kLastStep - kFirstBounceStep + 1> kBounce{{
    {0.93125f},
    {0.8916f, {0.8625f, 1.05f}},
    {0.877083f, {0.8375f, 1}},
    {0.889583f, {0.875f, 1}},
    {0.925f},
    {0.95f},
    {0.95833f},
    {0.952083f},
    {0.947916f},
    {0.939583f},
    {0.935416f},
}};

// Steps 1 to 16 have a frame each; from 17 on the bounce moves the finished picture,
// `toast_26.png`.
Picture frameFor(int step) {
    return sheetFrame("toast_" + std::to_string(step <= kFirstBounceStep ? step : kLastStep) + ".png");
}

} // namespace

bool Toast::init(CommonScene* screen) {
    notifyNavigationController(screen);
    setName(kName);
    setSize(visibleSize());
    for (const std::string sheet : kSheets)
        pictures().addSheet(sheet + ".plist", sheet + ".png");
    cutoutHeight = UIHelper::getCutoutHeight();

    banner = Sprite::create();
    banner->setAnchor(anchor::kTop);
    banner->setPosition(size().at(0.5f, 1));
    banner->setColor(ConfigManager::secondary_color);
    addChild(banner, 2);

    setTouchEnabled(true);
    setTouchHandler([this](Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Began)
            navigateBack();
    });
    return true;
}

void Toast::show(const std::string& message) {
    if (scene->dynamicBackground)
        scene->dynamicBackground->stop();
    showBackdrop(parent(), kBackdropZ);
    text = message;
    run(after(kStartDelay, [this] { startUpdates(); }));
}

void Toast::update(float /*seconds*/) {
    banner->setPicture(frameFor(step));
    if (step == kAlertStep)
        SoundManager::sfx(sound::kAlert);
    if (step >= kFirstBounceStep) {
        const Pose& pose = kBounce[static_cast<std::size_t>(step - kFirstBounceStep)];
        // The banner hangs by its top edge. On a screen 1920 high with a cutout of 60, step 16
        // puts it at 1788 - 60 = 1728.
        banner->setY(height() * pose.top - cutoutHeight);
        banner->setScaleX(pose.scale.x);
        banner->setScaleY(pose.scale.y);
    }
    // The test uses the step just drawn, so 26 is the last to index `kBounce`.
    if (step++ == kLastStep) {
        createText();
        input().setEnabled(true);
        stopUpdates();
    }
}

void Toast::createText() {
    textLabel = makeLabel(text, mediumFont(50));
    textLabel->setBalanced(true);
    fitCentred(textLabel, {banner->width() * 0.8f, banner->height() * 0.9f});
    textLabel->setPosition(banner->centre());
    textLabel->setOpacity(0);
    banner->addChild(textLabel);
    textLabel->run(fadeIn(0.1f));
}

void Toast::navigateBack() {
    if (!beginClosing())
        return;
    if (textLabel) {
        textLabel->run(fadeOut(0.2f));
    } else {
        // Cut short, the drop-in may still be waiting for its start or be in mid-step. Both are
        // stopped, and input comes on here because the last step, which would have done it, no
        // longer runs.
        stopActions();
        stopUpdates();
        input().setEnabled(true);
    }
    // The banner dips by half its height, then rises until its lower edge is level with the top of
    // the screen.
    banner->run(sequence(moveBy(kLeaveTime, {0, -banner->height() / 2}, Ease::CircOut),
                         moveTo(kLeaveTime, {banner->x(), height() + banner->height()}, Ease::CubicIn),
                         call([this] { finishClosing(); })));
}

void Toast::withdraw() {
    // If the toast is already closing, `navigateBack` returns at once and the running exit goes
    // on.
    if (textLabel || isClosing()) {
        navigateBack();
        return;
    }
    beginClosing();
    stopActions();
    stopUpdates();
    input().setEnabled(true);
    removeBackdrop();
    finishClosing();
}

void Toast::finishClosing() {
    for (const std::string sheet : kSheets)
        pictures().removeSheet(sheet + ".plist");
    fadeOutBackdrop();
    if (scene->dynamicBackground)
        scene->dynamicBackground->start();
    removeFromParent();
}

void Toast::onRemoved() {
    // A toast that takes this one's place would freeze a fading backdrop into its own.
    removeBackdrop();
    Overlay::onRemoved();
}
