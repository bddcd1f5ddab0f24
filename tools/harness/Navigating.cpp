/*
 * Plays the menus by touch to get into a level. Each stage finds its screen or list among the
 * visible nodes, taps it and runs the game until the expected state is reached or a time limit
 * passes. A false result ends the chain, as each stage needs the screen that the one before it
 * opened. Marking earlier levels as solved skips the menus and writes to the database.
 */
#include "harness/Navigating.h"

#include "engine/scene/Input.h"
#include "menus/levels/LevelView.h"
#include "menus/start/StartScene.h"
#include "scenes/play/GameScene.h"

using namespace engine;

namespace {

constexpr float kTransitionLimit = 3;

bool awaitState(GameHarness& game, LevelView::State state) {
    // The view may go away while the steps run, so it is held weakly and tested each time.
    const Weak<LevelView> view = game.find<LevelView>();
    return game.runUntil([&] { return view && view->state() == state && input().isEnabled(); }, kTransitionLimit);
}

bool tapRow(GameHarness& game, CustomListView* list, int row) {
    const ListItem* card = list ? scrollToRow(game, list, row) : nullptr;
    if (card)
        game.tap(card);
    return card;
}

} // namespace

bool openLevelSelection(GameHarness& game) {
    const auto* screen = game.find<StartScene>();
    if (!screen || !game.awaitInput())
        return false;
    game.tap(screen->playBtn);
    return awaitState(game, LevelView::State::PackList);
}

bool openPack(GameHarness& game, int pack) {
    const auto* view = game.find<LevelView>();
    return view && tapRow(game, view->mainList, pack) && awaitState(game, LevelView::State::PackOpen);
}

bool startLevel(GameHarness& game, int level) {
    const auto* view = game.find<LevelView>();
    return view && tapRow(game, view->subList, level) &&
           game.runUntil([&] { return game.find<GameScene>() != nullptr; }, kTransitionLimit) && game.awaitInput();
}

bool enterLevel(GameHarness& game, int pack, int level) {
    return openLevelSelection(game) && openPack(game, pack) && startLevel(game, level);
}

// Drags until the row lies wholly inside the list's window, give or take one point, and returns
// its card. Gives null after as many drags as the list has items, so at once for an empty list,
// which must not be null.
ListItem* scrollToRow(GameHarness& game, CustomListView* list, int row) {
    for (std::size_t tries = list->getItems().size(); tries > 0; --tries) {
        const Rect window = list->worldBounds();
        ListItem* card = list->getItemAt(row);
        if (card && card->worldBounds().y > window.y - 1 && card->worldBounds().top() < window.top() + 1)
            return card;

        const bool liesAbove =
            card ? card->worldBounds().y > window.centre().y : row < static_cast<int>(list->visibleIndex);
        // World y grows upwards, so a row above is fetched by pulling down. With a window from 0
        // to 1000 the finger goes from 500 to 100 for a row above, and to 900 for one below.
        const Vec2 end = window.centre() + Vec2{0, window.height * (liesAbove ? -0.4f : 0.4f)};
        game.down(window.centre());
        game.move(end);
        game.step(20); // the finger rests, so that the list doesn't coast
        game.up(end);
        game.step(20);
    }
    return nullptr;
}

void solveLevelsBefore(GameHarness& game, int pack, int level) {
    // A pack's position is the number of packs before it in its own locale, and the pairs compare
    // by pack first. With pack 2 and level 3, all levels of packs 0 and 1 are solved, and those
    // numbered 1 to 3 in pack 2. The words follow second, since they are picked by the levels just
    // marked.
    game.sql("UPDATE sub_category SET solved = 1 WHERE ("
             "(SELECT count(*) FROM main_category own, main_category earlier WHERE own.id = main_cat_id "
             "AND earlier.locale_id = own.locale_id AND earlier.view_order < own.view_order), level - 1) < (" +
             std::to_string(pack) + ", " + std::to_string(level) +
             "); UPDATE words SET solved = 1 WHERE sub_cat_id IN (SELECT id FROM sub_category WHERE solved = 1)");
}
