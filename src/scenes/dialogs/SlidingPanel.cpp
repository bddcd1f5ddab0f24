/*
 * Gives large dialogs their frame, their slide in and out, and their hold on the screen behind.
 * `init` stops the screen's moving background and parks the panel out of sight; `buildFrame` then
 * puts rim, clipped body and header together, and `slideIn` brings the panel up. The close button
 * ends in `navigateBack`, which slides the panel down and then calls `remove`. That restarts the
 * background and switches input on again, so a closing path that skipped it would leave the screen
 * still.
 */
#include "scenes/dialogs/SlidingPanel.h"

#include "core/ConfigManager.h"
#include "core/SoundManager.h"
#include "core/Typography.h"
#include "engine/render/Clip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Input.h"
#include "scenes/backgrounds/DynamicBackground.h"
#include "scenes/common/CommonScene.h"
#include "scenes/dialogs/DialogCloseButton.h"

using namespace engine;

namespace {

/// Over all that a screen shows, confetti in flight too.
constexpr int kBackdropZ = 100;
constexpr float kRimWidth = 4;
constexpr const char* kPanelFrame = "r_rect.png";
constexpr float kBodyShare = 0.85f;
constexpr const char* kHeaderFrame = "dialog_header.png";

} // namespace

bool SlidingPanel::init(CommonScene* screen, Size size) {
    Layout::init(size);
    setCascadeOpacity(true);
    // Centred across, with the panel's top edge just at the bottom of the screen.
    setPosition({(screen->width() - size.width) / 2, -size.height});
    notifyNavigationController(screen);
    if (screen->dynamicBackground)
        screen->dynamicBackground->stop();
    showBackdrop(screen, kBackdropZ);
    return true;
}

Size SlidingPanel::bodySize() const {
    // A panel 1000 high has 850 for the body and 150 for the header, which `addHeader` gets by
    // subtracting this size.
    return {width(), height() * kBodyShare};
}

void SlidingPanel::buildFrame(const std::string& title, Node* body) {
    setBackgroundPicture(sheetFrame(kPanelFrame));
    addRim();
    addBody(body);
    addHeader(title);
    input().setEnabled(true);
}

void SlidingPanel::addRim() {
    // Without it the white panel would melt into the white tiles of a board behind it.
    Sprite* rim = Sprite::createSliced(sheetFrame(kPanelFrame), {width() + 2 * kRimWidth, height() + 2 * kRimWidth});
    rim->setColor(ConfigManager::secondary_color);
    rim->setPosition(centre());
    addChild(rim, -1);
}

void SlidingPanel::addBody(Node* body) {
    // Upside down, the header has the panel's lower corners.
    Sprite* outline = Sprite::createSliced(sheetFrame(kHeaderFrame), bodySize());
    outline->setFlippedY(true);
    outline->setAnchor(anchor::kBottomLeft);
    Clip* clip = Clip::create(outline);
    clip->setAlphaThreshold(0.5f);
    addChild(clip);

    body->setAnchor(anchor::kBottom);
    body->setPosition({width() / 2, 0});
    clip->addChild(body);
}

void SlidingPanel::addHeader(const std::string& title) {
    ImageView* header = ImageView::createSliced(sheetFrame(kHeaderFrame), {width(), height() - bodySize().height});
    header->setAnchor(anchor::kBottomLeft);
    header->setY(bodySize().height);
    header->setColor(ConfigManager::secondary_color);
    addChild(header);

    DialogCloseButton* close = DialogCloseButton::create();
    close->setPosition(size().at(1, 1));
    close->setTouchHandler([this](Widget* sender, TouchPhase phase) { closeDialog(sender, phase); });

    Label* label = makeLabel(title, boldFont(55));
    // The title is centred, so a button's width is kept free on both sides though only the right
    // one has a button.
    fitCentred(label, {width() - 2 * close->width(), 0});
    label->setPosition(header->position() + header->centre());
    addChild(label);
    addChild(close);
}

void SlidingPanel::closeDialog(Widget* sender, TouchPhase phase) {
    // The cast holds only for a `DialogCloseButton`, so this handler must not be set on any other
    // widget.
    if (!static_cast<DialogCloseButton*>(sender)->showPress(phase))
        return;
    SoundManager::sfx(sound::kClick);
    navigateBack();
}

void SlidingPanel::slideIn(float lift) {
    // On a scene 1920 high, a panel of 1200 comes to rest with its lower edge at 360, plus `lift`.
    run(moveTo(kSlideTime, {x(), (scene->height() - height()) / 2 + lift}, Ease::BackOut));
}

void SlidingPanel::navigateBack() {
    if (!beginClosing())
        return;
    input().setEnabled(false);
    // A slide in that is still running would pull against the slide out.
    stopActions();
    run(sequence(moveTo(kSlideTime, {x(), -height()}, Ease::BackIn), call([this] { remove(); })));
}

void SlidingPanel::remove() {
    if (scene->dynamicBackground)
        scene->dynamicBackground->start();
    input().setEnabled(true);
    removeFromParent();
}
