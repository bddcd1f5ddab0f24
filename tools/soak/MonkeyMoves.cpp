// The monkey's inputs. Each notes what it does before it does it, in world points.

#include "Monkey.h"

#include "board/Grid.h"
#include "core/GameData.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widget.h"
#include "harness/Playing.h"
#include "menus/levels/LevelView.h"
#include "platform/IAP_Node.h"
#include "platform/RewardVideoNode.h"
#include "scenes/dialogs/DailyRewardDialog.h"
#include "teaching/tutorial/TutorialView.h"

#include <algorithm>
#include <span>

using namespace engine;
using desktop::Sandbox;

namespace soak {
namespace {

/// Null when another screen is up.
Grid* boardOf(const WatchedGame& game) {
    const GameScene* play = playing::screen(game);
    return play ? play->grid.get() : nullptr;
}

} // namespace

/// A mouse can leave the design area.
Vec2 Monkey::anyPoint() {
    const float x = 1.1f * dice_.share() - 0.05f;
    return visibleSize().at(x, 1.1f * dice_.share() - 0.05f);
}

Vec2 Monkey::aimedPoint() {
    // Mostly at what lies in front, or a dialog would seldom be hit among the widgets that it covers.
    const auto& overlays = game_.screen()->backStack;
    auto first = nodes_.begin();
    if (!overlays.empty() && !dice_.oneIn(5))
        first = std::ranges::find(nodes_, dynamic_cast<Node*>(overlays.back()));

    std::vector<Vec2> targets;
    for (const Node* node : std::span(first, nodes_.end()))
        if (const auto* widget = dynamic_cast<const Widget*>(node); widget && widget->isTouchEnabled())
            if (const Vec2 middle = widget->worldBounds().centre(); Rect::of(visibleSize()).contains(middle))
                targets.push_back(middle);
    if (sparesTutorial())
        std::erase(targets, game_.screen()->tutorial->skipButton->worldBounds().centre());
    return targets.empty() ? anyPoint() : dice_.among(targets);
}

/// A tutorial is skipped once and for all, so the monkey seldom does it.
bool Monkey::sparesTutorial() {
    return game_.screen()->tutorial && !dice_.oneIn(25);
}

void Monkey::releaseBackKey() {
    if (sparesTutorial())
        note("  (held back for the tutorial)");
    else
        game_.back();
}

void Monkey::hesitate() {
    game_.step(dice_.among({0, 0, 1, 1, 2, 6}));
}

void Monkey::press(Vec2 point) {
    game_.down(point);
    hesitate();
    game_.up(point);
}

void Monkey::tapAnywhere() {
    const Vec2 point = anyPoint();
    note("tap %.0f %.0f", point.x, point.y);
    press(point);
}

void Monkey::tapWidget() {
    const Vec2 point = aimedPoint();
    note("tap %.0f %.0f", point.x, point.y);
    press(point);
}

void Monkey::doubleTap() {
    const Vec2 first = aimedPoint();
    const Vec2 second = dice_.oneIn(2) ? first : aimedPoint();
    note("tap %.0f %.0f and %.0f %.0f", first.x, first.y, second.x, second.y);
    press(first);
    hesitate();
    press(second);
}

void Monkey::drag() {
    const Vec2 from = dice_.oneIn(2) ? aimedPoint() : anyPoint();
    const Vec2 to = anyPoint();
    note("drag %.0f %.0f to %.0f %.0f", from.x, from.y, to.x, to.y);
    game_.drag(from, to, dice_.between(1, 10));
}

/// Mostly to the left, which turns pages forward.
void Monkey::flickSideways() {
    const bool forward = !dice_.oneIn(4);
    for (int flicks = dice_.among({1, 1, 3}); flicks > 0; --flicks) {
        note("flick to the %s", forward ? "left" : "right");
        game_.drag(visibleSize().at(forward ? 0.65f : 0.35f, 0.5f), visibleSize().at(forward ? 0.1f : 0.9f, 0.5f), 3);
        hesitate();
    }
}

/// The finger stays down while other things happen, such as a back press or the end of an animation.
void Monkey::hold() {
    const Vec2 point = aimedPoint();
    note("hold %.0f %.0f", point.x, point.y);
    game_.down(point);
    if (dice_.oneIn(2))
        releaseBackKey();
    game_.step(dice_.between(0, dice_.among({5, 70})));
    if (dice_.oneIn(6))
        input().touchCancel();
    else
        game_.up(point);
}

void Monkey::pressBack() {
    note("back");
    releaseBackKey();
}

void Monkey::doubleBack() {
    note("back twice");
    releaseBackKey();
    hesitate();
    releaseBackKey();
}

/// Mostly the active word; any word by any of its paths may lead into a dead end.
void Monkey::swipeRightWord() {
    Grid* board = boardOf(game_);
    if (!board || (!game_.screen()->backStack.empty() && !game_.screen()->tutorial && !dice_.oneIn(10))) {
        tapWidget();
        return;
    }
    const std::vector<Word>& words = GameData::wordsToFind;
    const std::string word = dice_.oneIn(4) ? dice_.among(words).word : words.at(GameData::currentWordIndex).word;
    const std::vector<LetterPath> paths = board->findLetterPositions(word);
    if (paths.empty()) {
        note("undo");
        playing::pressUndo(game_);
        return;
    }
    note("swipe %s", word.c_str());
    const Vec2 finger = playing::trace(game_, dice_.among(paths));
    if (dice_.oneIn(30))
        releaseBackKey();
    game_.up(finger);
}

void Monkey::scribble() {
    const Grid* board = boardOf(game_);
    if (!board) {
        drag();
        return;
    }
    LetterPath path{{dice_.between(0, board->cols - 1), 0}};
    path.back().second = dice_.between(0, board->rows - 1);
    for (int steps = dice_.between(0, 8); steps > 0; --steps) {
        const int column = std::clamp(path.back().first + dice_.between(-1, 1), 0, board->cols - 1);
        path.emplace_back(column, std::clamp(path.back().second + dice_.between(-1, 1), 0, board->rows - 1));
    }
    note("scribble over %zu tiles", path.size());
    playing::swipe(game_, path);
}

/// Chance alone would seldom finish a level, let alone a pack.
void Monkey::playOn() {
    note("a sensible move");
    if (!game_.runUntil([] { return input().isEnabled(); }, 1)) {
        press(anyPoint());
        return;
    }
    // The bot would wait for the end of a list's animations, and they are to be disturbed too.
    const CommonScene& screen = *game_.screen();
    const LevelView* view = screen.levelView;
    if (!view || screen.tutorial || screen.backStack.size() > 1) {
        bot_.act();
        return;
    }
    const Node* row = view->state() == LevelView::State::PackOpen
                          ? view->subList->getItemAt(std::max(view->subVisibleIndex, 0))
                          : view->mainList->getItemAt(LevelView::findActiveMainLevelIndex());
    if (row)
        press(row->worldBounds().centre());
    else
        bot_.act();
}

void Monkey::jumpClock() {
    std::int64_t seconds = dice_.among<std::int64_t>({61, 200, 200, kDay, kDay, 3 * kDay, -3600, -2 * kDay});
    // The ledger tells a second reward in one day by the clock, and the sandbox times its waits by it.
    if (game_.screen()->dailyRewardDialog || IAP_Node::isPurchaseRunning() || RewardVideoNode::videoRunning)
        seconds = std::abs(seconds);
    note("clock %+ld s", seconds);
    game_.moveClock(seconds);
}

void Monkey::changeServices() {
    using enum Sandbox::Payment;
    using enum Sandbox::Video;
    const Sandbox::Payment payment = dice_.among({Succeeds, Succeeds, Fails, Hangs, Unavailable});
    const Sandbox::Video video = dice_.among({Finishes, Finishes, ClosesEarly, NoneReady});
    note("payments %d, videos %d", static_cast<int>(payment), static_cast<int>(video));

    game_.sandbox().setPayment(payment);
    game_.sandbox().setInterstitialLoaded(dice_.oneIn(2));
    // The ledger books a video one step after its end.
    const bool videoWasRunning = RewardVideoNode::videoRunning;
    game_.step();
    if (!videoWasRunning && !RewardVideoNode::videoRunning)
        game_.setVideo(video);
}

void Monkey::relaunch() {
    note("relaunch");
    tally_.add("relaunches");
    game_.start();
}

} // namespace soak
