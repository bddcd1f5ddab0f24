/*
 * Plays the tutorials with nothing but the hand on the screen to go by. Once the hand is opaque
 * and inside the view, the lesson is asked whether it is swiping: if so, one whole pass is
 * recorded and replayed as a single drag, otherwise the hand's movement is recorded and its
 * foremost point tapped. This repeats until the tutorial counts as viewed or the hand fails to
 * come.
 */
#include "support/Following.h"

#include "engine/scene/Input.h"
#include "scenes/common/CommonScene.h"
#include "teaching/tutorial/TutorialViewGameScene.h"

#include <algorithm>
#include <numbers>

using namespace engine;

namespace following {
namespace {

constexpr float kSwingTime = 2;
/// The start screen asks for three taps, the first level for a swipe, and three more levels for a tap and a swipe.
constexpr int kMostGestures = 10;

bool isDemonstrating(const Harness& game) {
    const auto* lesson = dynamic_cast<TutorialViewGameScene*>(tutorial(game));
    return lesson && lesson->isSwiping();
}

/// Runs until `done`, and returns the places where the fingertip has been.
std::vector<Vec2> watchHand(Harness& game, float seconds, const std::function<bool()>& done) {
    // The hand may go with its tutorial while the game runs. The weak pointer then reads as null,
    // which ends the watch early instead of leaving a dangling pointer.
    const Weak<Node> hand = tutorial(game)->hand;
    std::vector<Vec2> trail;
    game.runUntil(
        [&] {
            if (hand)
                trail.push_back(hand->worldPosition());
            return !hand || done();
        },
        seconds);
    return trail;
}

void tapWhereHandPoints(Harness& game) {
    const float radians = -tutorial(game)->hand->rotation() * std::numbers::pi_v<float> / 180;
    const Vec2 ahead = -Vec2::fromAngle(radians);
    const std::vector<Vec2> swing = watchHand(game, kSwingTime, [] { return false; });
    // The place meant is the point of the trail that lies farthest along `ahead`, found by the dot
    // product: with ahead at (0, 1) and heights of 10, 14 and 12, the tap lands at 14.
    game.tap(std::ranges::max(swing, {}, [&](Vec2 tip) { return tip.x * ahead.x + tip.y * ahead.y; }));
}

bool swipeAsHandDoes(Harness& game) {
    // The pass under way may be half over.
    if (!game.runUntil([&] { return !isDemonstrating(game); }) || !game.runUntil([&] { return isDemonstrating(game); }))
        return false;
    const std::vector<Vec2> pass = watchHand(game, 20, [&] { return !isDemonstrating(game); });
    game.down(pass.front());
    for (const Vec2 point : pass)
        game.move(point);
    game.step();
    game.up(pass.back());
    return true;
}

} // namespace

TutorialView* tutorial(const Harness& game) {
    for (Node* child : game.scene()->children())
        if (const auto* screen = dynamic_cast<CommonScene*>(child))
            return screen->tutorial;
    return nullptr;
}

bool awaitHand(Harness& game, float seconds) {
    return game.runUntil(
        [&] {
            const TutorialView* view = tutorial(game);
            return view && !view->isClosing() && input().isEnabled() && view->hand->shownColor().a == 255 &&
                   Rect::of(view->size()).contains(view->hand->position());
        },
        seconds);
}

bool followHand(Harness& game) {
    if (!awaitHand(game))
        return false;
    if (isDemonstrating(game))
        return swipeAsHandDoes(game);
    tapWhereHandPoints(game);
    return true;
}

bool completeTutorial(Harness& game) {
    for (int gesture = 0; gesture < kMostGestures && !TutorialView::wasTutorialViewed(); ++gesture) {
        if (!followHand(game))
            return false;
        game.run(0.5f); // the hand fades out
    }
    return TutorialView::wasTutorialViewed();
}

} // namespace following
