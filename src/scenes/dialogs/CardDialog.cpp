/*
 * Animates a card dialog open and shut. A subclass calls init, which holds input off and sets up
 * the back stack entry and backdrop, then builds its contents and passes them to unfold.
 * navigateBack plays the closing and ends in onClosed. The items given to unfold are kept, because
 * closing sends the same nodes back out.
 */
#include "scenes/dialogs/CardDialog.h"

#include "core/ConfigManager.h"
#include "core/Typography.h"
#include "engine/render/Clip.h"
#include "engine/scene/Input.h"
#include "scenes/common/CommonScene.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Ease kEase = Ease::CubicInOut;
constexpr float kMarginShare = 0.03f;
constexpr float kEnterShare = 0.7f;
constexpr float kLeaveShare = 0.8f;

Action fly(float wait, float seconds, Vec2 target, int opacity) {
    return sequence(delay(wait), together(moveTo(seconds, target, kEase), fadeTo(seconds, opacity, kEase)));
}

} // namespace

bool CardDialog::init(Node* parent, float width, int backdropZ) {
    // Under its own key: the screen that opens it switches its own input on right after.
    input().holdOff(this);
    Layout::init({width, 0});
    setAnchor(anchor::kCentre);
    setCascadeOpacity(true);
    margin = kMarginShare * width;
    // A parent that is not a CommonScene gives null here, and the dialog then goes on no back
    // stack.
    notifyNavigationController(dynamic_cast<CommonScene*>(parent));
    showBackdrop(parent, backdropZ);
    return true;
}

Button* CardDialog::createButton(const std::string& text, TouchHandler handler) const {
    Button* button = Button::create(sheetFrame("btn_card.png"));
    button->setSliced(true);
    button->setTitleFont(boldFont(46));
    button->setTitleText(text);
    button->setTitleColor(ConfigManager::dialog_color);
    const Size title = button->titleLabel()->size();
    button->setSize({1.5f * title.width, 1.5f * title.height});
    button->setTouchHandler(std::move(handler));
    return button;
}

Label* CardDialog::createLine(const std::string& text, const Font& font, float height) const {
    Label* label = makeLabel(text, font, kWhite, anchor::kBottom);
    fitCentred(label, {0.9f * width(), height});
    return label;
}

void CardDialog::unfold(const Node* parent, float height, std::vector<Item> contents) {
    items = std::move(contents);
    setSize({width(), height});
    setPosition(parent->centre());

    card = Layout::create(size());
    card->setBackgroundColor(ConfigManager::dialog_color);
    card->setScaleY(0);
    addChild(card);

    Clip* clip = Clip::createRect(Rect::of(size()));
    stencil = clip->stencil();
    stencil->setScaleY(0);
    addChild(clip);
    scaleCard(1);

    float lastDelay = 0;
    for (const Item& item : items) {
        // Each item starts transparent at the card's top edge, already at its final x, and so
        // drops straight down.
        item.node->setPosition({item.place.x, height});
        item.node->setOpacity(0);
        clip->addChild(item.node);
        item.node->run(fly(item.enterDelay * animTime, kEnterShare * animTime, item.place, 255));
        lastDelay = std::max(lastDelay, item.enterDelay);
    }
    // Input returns when the last item has landed: with a greatest delay of 0.3 that is (0.3 +
    // 0.7) * 1 = 1 second.
    run(after((lastDelay + kEnterShare) * animTime, [this] { input().letGo(this); }));
}

void CardDialog::scaleCard(float scaleY) {
    // The stencil follows the card with the same time and easing, so contents show only where the
    // card has already grown.
    for (Node* node : {static_cast<Node*>(card), stencil}) {
        node->stopActions();
        node->run(scaleTo(animTime, {1, scaleY}, kEase));
    }
}

void CardDialog::navigateBack() {
    if (!beginClosing())
        return;
    input().holdOff(this);
    // Cancels the pending letGo of an opening that is still running, which would switch input on
    // in the middle of the closing.
    stopActions();
    scaleCard(0);

    float lastDelay = 0;
    for (const Item& item : items) {
        // An unfinished entry would otherwise go on pulling the item towards its place while it
        // leaves.
        item.node->stopActions();
        item.node->run(fly(item.leaveDelay * animTime, kLeaveShare * animTime, {item.place.x, height()}, 0));
        lastDelay = std::max(lastDelay, item.leaveDelay);
    }
    // Waits for the slowest item: a greatest leave delay of 0.2 gives (0.2 + 0.8) * 1 = 1 second.
    run(after((lastDelay + kLeaveShare) * animTime, [this] { onClosed(); }));
}
