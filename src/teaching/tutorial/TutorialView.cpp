/*
 * Dims a screen, swallows its touches and moves chosen nodes above the dim, where they stay
 * usable. `lift` records a node's parent in `lifted`, and `putBack` uses that entry to return it.
 * The hand and the skip button sit in `container`, which starts transparent and fades as one.
 * Closing stores the viewed flag, fades the dim and the container, and then has the scene remove
 * the tutorial.
 */
#include "teaching/tutorial/TutorialView.h"

#include "core/Language.h"
#include "core/PressFeedback.h"
#include "core/SavedValues.h"
#include "core/SoundManager.h"
#include "core/Typography.h"
#include "core/UIHelper.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Settings.h"
#include "scenes/common/CommonScene.h"

#include <algorithm>
#include <numbers>

using namespace engine;

namespace {

// Above the tooltips of the game lessons, which are added at 300.
constexpr int kContainerZ = 400;
constexpr int kHandZ = 100;
constexpr Vec2 kFingertip{0, 0.3131f};
constexpr float kSwingTime = 1;
constexpr float kSkipSizePerTitle = 1.3f;

} // namespace

bool TutorialView::wasTutorialViewed() {
    return settings().getBool(SavedValues::kTutorialViewedKey);
}

void TutorialView::setTutorialViewed() {
    settings().setBool(SavedValues::kTutorialViewedKey, true);
    // The stored setting and this flag in memory have to change together.
    CommonScene::tutorial_viewed = true;
}

bool TutorialView::init(CommonScene* screen) {
    ColorLayer::init(kBlack.withAlpha(dimAlpha), visibleSize());
    listenToTouches(TouchHandlers::swallowAll());
    notifyNavigationController(screen);

    container = Layout::create(size());
    container->setCascadeOpacity(true);
    container->setOpacity(0);
    addChild(container, kContainerZ);

    hand = ImageView::create(sheetFrame("help_hand.png"));
    hand->setAnchor(kFingertip);
    // Out of sight beyond the lower left corner until a step places it.
    hand->setPosition(hand->size().at(-2, -2));
    container->addChild(hand, kHandZ);

    createSkipButton();
    return true;
}

void TutorialView::createSkipButton() {
    skipButton = Button::create(sheetFrame("btn_empty.png"));
    skipButton->setAnchor(anchor::kBottom);
    skipButton->setCascadeOpacity(true);
    skipButton->setTitleFont(boldFont(50));
    skipButton->setTitleText(Language::getLabel(Text::kSkip));
    skipButton->setSliced(true);
    // A short title would touch the rounded corners.
    const Size title = skipButton->titleLabel()->size();
    // The wider of two widths wins: a title of 100 by 50 gives max(130, 150) = 150, one of 200 by
    // 50 gives max(260, 250) = 260. Both are 65 high.
    skipButton->setSize(
        {std::max(kSkipSizePerTitle * title.width, title.width + title.height), kSkipSizePerTitle * title.height});
    skipButton->setEnabled(false);
    skipButton->setTouchHandler(std::bind_front(&TutorialView::onSkipButtonClicked, this));
    positionSkipButton();
    container->addChild(skipButton);

    // The button is an outline, and would be hard to read over the cards of a list.
    ImageView* filling = ImageView::createSliced(sheetFrame("btn_skip_fill.png"), skipButton->size());
    filling->setPosition(skipButton->centre());
    skipButton->addChild(filling, -1);
}

void TutorialView::positionSkipButton() const {
    // The height applies to the anchor, so a subclass that changes the anchor moves the button
    // around this point.
    skipButton->setPosition(size().at(0.5f, 0.11f));
}

void TutorialView::onSkipButtonClicked(Widget* sender, TouchPhase phase) {
    if (!showPress(sender, phase))
        return;
    SoundManager::sfx(sound::kClick);
    closeTutorial();
}

void TutorialView::closeTutorial() {
    if (!beginClosing())
        return;
    setTutorialViewed();
    hand->stopActions();
    // Has to come before the delayed removal is queued, since it stops all actions of this node.
    lighten(kCloseTime);
    // Under a dim that still shows, what was lifted would turn grey for a moment. It stays usable above it meanwhile.
    run(after(kCloseTime, [this] { scene->removeTutorial(); }));
}

// Each pass erases one entry, even if its node is already gone, so the loop ends.
void TutorialView::putBackAll() {
    while (!lifted.empty())
        putBack(lifted.back().node);
}

// Steps that run on the hand aren't stopped here; a caller that wants them to end stops the hand
// itself.
void TutorialView::lighten(float seconds) {
    stopActions();
    run(fadeOut(seconds));
    container->stopActions();
    container->run(fadeOut(seconds));
    skipButton->setEnabled(false);
}

void TutorialView::showControls(float seconds) {
    container->stopActions();
    container->run(fadeIn(seconds));
    skipButton->setEnabled(true);
}

// With an angle of 45 and a distance of 100, the hand starts about 71 right of and 71 above the
// target, reaches it after one second and is back after two. The rotation is negated because it
// counts clockwise.
void TutorialView::oscillateHand(Vec2 target, float distance, float angle) const {
    const Vec2 offset = Vec2::fromAngle(angle * std::numbers::pi_v<float> / 180) * distance;
    hand->stopActions();
    hand->setRotation(-angle);
    hand->setPosition(target + offset);
    hand->run(forever(
        sequence(moveTo(kSwingTime, target, Ease::CubicInOut), moveTo(kSwingTime, target + offset, Ease::CubicInOut))));
}

void TutorialView::lift(Node* node) {
    if (isLifted(node))
        return;
    // The parent must be noted before the move, or the tutorial itself would be recorded as the
    // home.
    lifted.push_back({node, node->parent()});
    UIHelper::changeParent(node, this);
}

void TutorialView::putBack(Node* node) {
    const auto entry = std::ranges::find(lifted, node, [](const Lifted& each) { return each.node.get(); });
    if (entry == lifted.end())
        return;
    // Read before the erase, which invalidates `entry`. If the node or its home is gone, the entry
    // is dropped and nothing moves.
    Node* home = entry->home;
    lifted.erase(entry);
    if (node && home)
        UIHelper::changeParent(node, home);
}
