/*
 * Plays the game by choosing one step at a time from what is on the screen. act() picks the step,
 * actUntil() repeats it with pauses until a condition holds, and finishLevel() builds on that.
 * Between steps the bot remembers just whether it is taking words back, and its two counts; the
 * rest it reads afresh from the game.
 */
#include "Bot.h"

#include "Workers.h"
#include "board/Grid.h"
#include "core/GameData.h"
#include "engine/scene/Input.h"
#include "harness/Navigating.h"
#include "harness/Playing.h"
#include "menus/levels/LevelView.h"
#include "scenes/celebrations/MainCategoryFinishedView.h"
#include "teaching/tutorial/TutorialView.h"

#include <algorithm>

using namespace engine;

namespace soak {
namespace {

constexpr int kPauseFrames = 6;
constexpr long kPatienceFrames = 150L * kFramesPerSecond;

} // namespace

void Bot::act() {
    // The order matters: nothing is touched while input is off, a tutorial comes before what lies
    // under it, and open dialogs are closed before play goes on. The level view may stay on the
    // back stack, since goToLevel() works its way through it.
    const CommonScene* screen = game_.screen();
    const auto* playScreen = dynamic_cast<const GameScene*>(screen);
    if (!input().isEnabled())
        game_.awaitInput();
    else if (screen->tutorial)
        followTutorial(*screen);
    else if (!screen->backStack.empty() && screen->backStack.back() != screen->levelView.get())
        game_.back();
    else if (playScreen)
        play(*playScreen);
    else
        goToLevel(*screen);
}

void Bot::actAndPause() {
    act();
    game_.step(kPauseFrames);
}

void Bot::actUntil(const std::string& aim, const std::function<bool()>& condition) {
    // The condition is tested before each step, so nothing is touched if it holds already. The
    // deadline counts the game's own frames, 150 seconds' worth, and not the time on the clock.
    for (const long deadline = game_.frames() + kPatienceFrames; !condition(); actAndPause())
        require(game_.frames() < deadline, "stuck on the way to " + aim);
}

void Bot::finishLevel() {
    // `before` is copied when the lambda is made, so one more level counted by play() ends the
    // wait. The count rises with the last swipe, and the next line waits for the level to be
    // marked as solved.
    actUntil("the end of a level", [this, before = levelsFinished_] { return levelsFinished_ > before; });
    require(game_.runUntil([] { return GameData::getSubCategoryItem()->solved != 0; }), "a level didn't end");
}

/// What a tutorial wants touched is what it has lifted out of the dim.
void Bot::followTutorial(const CommonScene& screen) {
    // If the tutorial has lifted out the board itself, the step is a swipe. Otherwise it is a tap
    // on the first lifted widget that takes touches; if there is none, the step does nothing.
    if (playing::takesSwipes(game_) && playing::screen(game_)->grid->parent() == screen.tutorial.get()) {
        play(*playing::screen(game_));
        return;
    }
    for (const Node* lifted : screen.tutorial->children())
        if (const auto* widget = dynamic_cast<const Widget*>(lifted); widget && widget->isTouchEnabled()) {
            game_.tap(widget);
            return;
        }
}

void Bot::goToLevel(const CommonScene& screen) {
    const LevelView* view = screen.levelView;
    if (!view)
        game_.tap(screen.playBtn);
    else if (view->state() == LevelView::State::PackList)
        openPack(game_, LevelView::findActiveMainLevelIndex());
    else if (view->state() == LevelView::State::PackOpen)
        startLevel(game_, std::max(view->subVisibleIndex, 0));
}

void Bot::play(const GameScene& screen) {
    if (!playing::takesSwipes(game_)) {
        if (!screen.isPlaying())
            tapButtonIn(game_.find<MainCategoryFinishedView>());
        return;
    }
    const std::vector<Word>& words = GameData::wordsToFind;
    // Once begun, undoing goes on, one press a step, until every word is still to be found. Then
    // the words are swiped from the start again.
    isUndoing_ = isUndoing_ && !std::ranges::all_of(words, &Word::stillToFind);
    if (isUndoing_) {
        playing::pressUndo(game_);
    } else if (!playing::swipeWord(game_, words.at(GameData::currentWordIndex).word)) {
        isUndoing_ = true;
        ++deadEnds_;
    } else if (std::ranges::none_of(words, &Word::stillToFind)) {
        ++levelsFinished_;
    }
}

void Bot::tapButtonIn(const Node* view) {
    const std::vector<Button*> buttons = game_.findAll<Button>();
    // Climbs from the node to its ancestors until it meets the view. With a null view the climb
    // ends at null and the answer is no, so nothing is tapped.
    const auto isInView = [view](const Node* node) {
        while (node && node != view)
            node = node->parent();
        return node != nullptr;
    };
    if (const auto button = std::ranges::find_if(buttons, isInView); button != buttons.end())
        game_.tap(*button);
}

} // namespace soak
