/*
 * Puts the game through checks that a player's eye and fingers would make, and throws at the first
 * that fails. settle() brings any state to a bare screen at rest, which the checks of layout,
 * board and coins depend on, as an animation under way would fail them. After that the buttons are
 * tried, each opened and closed again with the back key. The public checks build on one another:
 * the way home ends in the check for rest.
 */
#include "Checkup.h"

#include "Bot.h"
#include "Workers.h"
#include "board/Grid.h"
#include "board/LetterButton.h"
#include "core/GameData.h"
#include "core/HintManager.h"
#include "core/SpriteBlur.h"
#include "core/StringUtil.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "harness/Playing.h"
#include "menus/start/StartScene.h"
#include "platform/IAP_Node.h"
#include "platform/RewardVideoNode.h"
#include "scenes/top_panel/CoinView.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"

#include <algorithm>

using namespace engine;

namespace soak {
namespace {

/// Longer than any animation that runs with input on.
constexpr float kSettlingSeconds = 2.5f;
/// The saved hints of a large board pop in one by one, and take this much longer.
constexpr float kSavedHintsSeconds = 3;

// Input is awaited before each look at the condition, so neither the look nor the press falls into
// a transition. The short run after a press gives the screen time to react before the next round.
void pressBackUntil(WatchedGame& game, const std::string& aim, const std::function<bool()>& condition) {
    constexpr int kMostPresses = 60;
    for (int presses = 0; game.awaitInput() && !condition(); ++presses) {
        require(presses < kMostPresses, "the back key doesn't lead to " + aim);
        game.back();
        game.run(0.3f);
    }
}

// Nothing is open on top, and if this is a game screen, it is being played and not showing the end
// of a level.
bool isBare(const WatchedGame& game) {
    return game.screen()->backStack.empty() && (!playing::screen(game) || playing::screen(game)->isPlaying());
}

// One look isn't enough, because a dialog may open or coins may arrive a moment later. So the
// screen must still be bare after 2.5 seconds, with the same balance and no purchase or video
// running; otherwise the next of ten tries begins.
void settle(WatchedGame& game) {
    game.sandbox().setPayment(desktop::Sandbox::Payment::Succeeds);
    for (int tries = 0; tries < 10; ++tries) {
        pressBackUntil(game, "a bare screen", [&] { return isBare(game); });
        const int balance = HintManager::getRemaining();
        game.run(kSettlingSeconds);
        if (isBare(game) && input().isEnabled() && HintManager::getRemaining() == balance &&
            !IAP_Node::isPurchaseRunning() && !RewardVideoNode::videoRunning)
            return;
    }
    throw std::runtime_error("the screen doesn't come to rest");
}

void checkBoard(const Grid& grid) {
    require(grid.touchEnabled && grid.selection.empty(), "the board takes no swipes");
    for (int column = 0; column < grid.cols; ++column)
        for (int row = 0; row < grid.rows; ++row) {
            if (!grid.tileData[column][row].occupied)
                continue;
            const LetterButton* tile = grid.tileAt(column, row);
            const std::string name = "the tile at " + std::to_string(column) + ", " + std::to_string(row);
            // Row 0 is the bottom one, and its test comes first so that row - 1 never falls below
            // 0. As every occupied cell needs an occupied one beneath it, a column can have no
            // gaps.
            require(row == 0 || grid.tileData[column][row - 1].occupied, name + " hangs in the air");
            // Positions and sizes are fractions, so a difference of less than 1 passes.
            require((tile->position() - grid.cellCentre(column, row)).length() < 1, name + " is out of place");
            require(tile->isShown() && tile->shownColor().a == 255, name + " is faded");
            require(std::abs(tile->scaledSize().width - grid.tileSize) < 1, name + " has the wrong size");
        }
}

void checkLooksNormal(const Node* node, const std::string& name) {
    require(node->isShown() && Rect::of(visibleSize()).contains(node->worldBounds().centre()),
            name + " is out of sight");
    require(node->shownColor().a == 255, name + " is faded");
    // The world bounds include the scale of all ancestors, so this also finds a parent that was
    // left shrunken or enlarged.
    require(std::abs(node->worldBounds().width - node->width()) < 1, name + " is scaled");
}

/// What an interrupted animation could leave half way.
void checkLayout(const CommonScene& screen) {
    checkLooksNormal(screen.contentLayout, "the screen");
    checkLooksNormal(screen.topPanel, "the top panel");
    require(std::abs(screen.topPanel->worldBounds().top() - screen.height()) < 1, "the top panel is out of place");
    checkLooksNormal(screen.menuBtn, "the menu button");
    require(std::abs(screen.menuBtn->worldPosition().y - screen.menuBtnRestY()) < 1, "the menu button is out of place");
    // A game screen has hint buttons and a board to look at, any other a play button in its
    // centre.
    if (const auto* play = dynamic_cast<const GameScene*>(&screen)) {
        for (const Node* button : {play->singleHintBtn, play->multipleHintBtn, play->revealWordAndLocBtn})
            checkLooksNormal(button, "a hint button");
        checkBoard(*play->grid);
    } else {
        checkLooksNormal(screen.playBtn, "the play button");
        require((screen.playBtn->position() - screen.centre()).length() < 1, "the play button is out of place");
    }
}

/// A found word shows all its letters, and any other at least those that were paid for.
void checkSlots(const WatchedGame& game) {
    for (std::size_t index = 0; const Word& word : GameData::wordsToFind) {
        const std::string shown = playing::slotText(game, index++);
        // Only the letters before the first gap count. With two hints paid for, "HO___" passes for
        // HOUSE, as does "HOU__", but "H_U__" gives just "H" and fails. Without a gap, find()
        // returns npos and the whole text is taken, as a found word needs.
        const std::string known = shown.substr(0, shown.find('_'));
        require(word.word.starts_with(known) &&
                    (word.stillToFind ? StringUtil::getUTFLength(known) >= word.hintCount : known == word.word),
                "the slots of " + word.word + " show " + shown);
    }
}

// The screen must be bare beforehand, or the first test would hold without the button having done
// anything. Afterwards it is bare again, so that these checks can follow one another.
void checkOpens(WatchedGame& game, const Node* button, const std::string& name) {
    game.tap(button);
    require(game.runUntil([&] { return !isBare(game); }, 1), name + " opens nothing");
    pressBackUntil(game, "the screen under " + name, [&] { return isBare(game); });
    game.run(1);
}

} // namespace

void checkLevelsCanBeFinished(WatchedGame& game) {
    game.sandbox().setPayment(desktop::Sandbox::Payment::Succeeds);
    Bot(game).finishLevel();
}

// The screen is fetched after settle(), because the back key may have led to another one. The
// references taken here are used to the end, which works as long as the buttons' dialogs open over
// this screen and don't replace it.
void checkScreenComesToRest(WatchedGame& game) {
    settle(game);
    const CommonScene& screen = *game.screen();
    const CoinView& counter = *screen.topPanel->coinView;
    require(game.ledger().owed() == 0, std::to_string(game.ledger().owed()) + " coins were never paid");
    require(counter.countLabel->shownText() == std::to_string(HintManager::getRemaining()),
            "the coin counter shows " + counter.countLabel->shownText());
    require(!game.find<SpriteBlur>(), "a blurred backdrop was left behind");
    checkLayout(screen);
    if (playing::screen(game)) {
        // The slots are compared after the saved hints have had their time to appear; before that,
        // letters that were paid for would seem to be missing.
        game.run(kSavedHintsSeconds);
        checkSlots(game);
    }

    checkOpens(game, counter.plusButton, "the plus button");
    checkOpens(game, screen.progressState()->helpButton, "the help button");
    checkOpens(game, screen.menuBtn, "the menu button");
}

void checkBackLeadsHome(WatchedGame& game) {
    settle(game);
    // The start screen alone isn't enough: whatever is open on top of it has to be closed too.
    pressBackUntil(game, "the home screen", [&] { return game.find<StartScene>() && isBare(game); });
    checkScreenComesToRest(game);
}

} // namespace soak
