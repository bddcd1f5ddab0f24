/*
 * Steers the game through its heavy screens as a player would, with taps, drags and the back
 * button, and checks after most moves that the game followed. Each step goes through advance(),
 * where a measurement can put itself around it. The legs rely on the state that the one before
 * left: the constructor ends on the start screen, openLargestLevel() on a board, and the overlays
 * return to that board.
 */
#include "Tour.h"

#include "Measures.h"
#include "core/GameData.h"
#include "core/HintManager.h"
#include "core/Language.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Input.h"
#include "harness/Navigating.h"
#include "harness/Playing.h"
#include "menus/levels/LevelView.h"
#include "scenes/top_panel/CoinView.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

using namespace engine;

namespace bench {
namespace {

constexpr int kLargestGrid = 7;
constexpr float kLookingTime = 3;

void require(bool happened, const std::string& what) {
    if (!happened)
        throw std::runtime_error("the game didn't " + what);
}

} // namespace

Tour::Tour() : GameHarness({.screen = {kWidth, kHeight}}) {
    makeReturningPlayer();
    require(launchToStartScreen(), "reach the start screen");
    drawFrame();
}

// Overrides the harness's step. A hook that doesn't call what it is given leaves the game standing
// still.
void Tour::advance() {
    const auto step = [this] { runtime().step(); };
    aroundStep ? aroundStep(step) : step();
}

void Tour::drawFrame() {
    runtime().draw();
    glFinish();
}

void Tour::openPackList() {
    require(openLevelSelection(*this), "list the packs");
}

void Tour::flingPackList() {
    const Rect list = find<LevelView>()->mainList->worldBounds();
    // Three flings each way. The finger covers half the list's height, a quarter to either side of
    // the centre: 400 for a list of 800.
    for (const float direction : {1.f, 1.f, -1.f, 1.f, -1.f, -1.f}) {
        const Vec2 reach{0, direction * list.height / 4};
        drag(list.centre() - reach, list.centre() + reach, 8);
        run(1.2f);
    }
}

void Tour::closePackList() {
    back();
    // The view has to be gone and input back on, or the next leg's taps could be lost.
    require(runUntil([this] { return !find<LevelView>() && input().isEnabled(); }), "close the list of packs");
}

void Tour::openLargestLevel() {
    const auto& packs = GameData::mainListData;
    const auto pack = std::ranges::find(packs, kLargestGrid, &MainCategoryItem::gridSize);
    require(pack != packs.end(), "have a pack of the largest size");
    // solveLevelsBefore counts packs from 0 and openLevel from 1. For a pack at index 4 with 20
    // levels, they get 4 and 19, then 5 and 20.
    const int index = static_cast<int>(pack - packs.begin());
    solveLevelsBefore(*this, index, pack->total - 1);
    playing::openLevel(*this, index + 1, pack->total);
}

void Tour::openAndCloseStore() {
    tap(playing::screen(*this)->topPanel->coinView->plusButton);
    run(2 * kLookingTime);
    require(playing::screen(*this)->storeView, "open the store");
    backToBoard();
}

void Tour::throwConfetti() {
    for (int reward = 0; reward < 2; ++reward) {
        // Credited first, as the daily reward does: the flight only counts the label up.
        HintManager::add(10);
        playing::screen(*this)->topPanel->coinView->animateAndAddCoins(10);
        run(2 * kLookingTime);
    }
}

void Tour::visitOtherOverlays() {
    GameScene* play = playing::screen(*this);
    for (const Node* button : {play->menuBtn.get(), play->progressState()->helpButton.get()}) {
        tap(button);
        run(kLookingTime);
        backToBoard();
    }
    // Has no button of its own to tap, so it is shown directly.
    play->showToast(Language::getLabel(Text::kNoConnection));
    run(kLookingTime);
    backToBoard();
}

void Tour::backToBoard() {
    const GameScene* play = playing::screen(*this);
    // Goes back only if something is open, so a board without overlays isn't left by mistake.
    if (!play->backStack.empty())
        back();
    // The stack empties first, and only then is the board waited for.
    require(runUntil([&] { return play->backStack.empty(); }) && playing::awaitBoard(*this), "return to the board");
    run(1);
}

void Tour::solveLevel() {
    require(playing::solveLevel(*this), "take the words of a level");
}

void Tour::celebrate() {
    // Each round waits for the board and then taps whichever captions are on the screen. With none
    // there, it just waits again. After ten rounds without a board, the next failure throws.
    for (int tries = 0; !playing::awaitBoard(*this, kLookingTime); ++tries) {
        require(tries < 10, "go on to the next level");
        for (const int caption : {Text::kNextPack, Text::kPlay})
            if (const Node* button = findText(Language::getLabel(caption)))
                tap(button);
    }
}

} // namespace bench
