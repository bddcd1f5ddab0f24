/*
 * Adds watchers to the game harness that run before each step and throw as soon as something is
 * wrong. One is the ledger, which checks the coins; the others count how long the player has been
 * kept waiting. Both begin anew with each launch.
 */
#include "WatchedGame.h"

#include "Workers.h"
#include "board/Grid.h"
#include "engine/scene/Input.h"
#include "menus/levels/LevelView.h"
#include "menus/side_menu/MainMenu.h"
#include "scenes/play/GameScene.h"
#include "teaching/tutorial/TutorialView.h"

using namespace engine;

namespace soak {
namespace {

/// A state in which the player has to wait, and that must therefore pass.
struct Wait {
    const char* complaint;
    int mostSeconds;
    bool (*lasts)(const CommonScene& screen);
};

// False on other screens and during a tutorial, where a board without touch is no cause for
// complaint.
bool isBoardDeaf(const CommonScene& screen) {
    const auto* play = dynamic_cast<const GameScene*>(&screen);
    return play && play->isPlaying() && !play->tutorial && !play->grid->touchEnabled;
}

constexpr Wait kWaits[] = {
    {"input has stayed off", 15, [](const CommonScene&) { return !input().isEnabled(); }},
    {"the board takes no swipes", 2, isBoardDeaf},
    {"the level lists stay busy", 5,
     [](const CommonScene& screen) { return screen.levelView && screen.levelView->isBusy(); }},
    {"the side menu stays busy", 15,
     [](const CommonScene& screen) { return screen.mainMenu && !screen.mainMenu->isAtRest(); }},
};

} // namespace

void WatchedGame::start() {
    launch();
    // Made after the launch, because its constructor reads the balance and the last reward from
    // the running game.
    ledger_.emplace();
    framesWaited_.assign(std::size(kWaits), 0);
}

void WatchedGame::setVideo(desktop::Sandbox::Video video) {
    sandbox().setVideo(video);
    // The ledger is told this at each step, so the mode mustn't change between the end of a video
    // and the next audit.
    videosPay_ = video == desktop::Sandbox::Video::Finishes;
}

void WatchedGame::checkLog() {
    if (const std::vector<std::string> broken = takeBrokenAssets(); !broken.empty())
        throw std::runtime_error(broken.front());
    require(!hasLogged("Error in SqliteManager") && !hasLogged("Error writing"), "a database error was logged");
}

CommonScene* WatchedGame::screen() const {
    for (Node* child : scene()->children())
        if (auto* found = dynamic_cast<CommonScene*>(child))
            return found;
    return nullptr;
}

void WatchedGame::beforeStep() {
    GameHarness::beforeStep();
    ++frames_;
    const CommonScene& root = *screen();
    ledger_->audit(root, videosPay_);
    // The counters match kWaits by position. Each counts frames in a row and falls back to 0 once
    // its state has passed: at 60 frames a second, a limit of 2 seconds would allow 120 frames and
    // throw at the 121st.
    for (auto waited = framesWaited_.begin(); const Wait& wait : kWaits) {
        *waited = wait.lasts(root) ? *waited + 1 : 0;
        if (*waited++ > wait.mostSeconds * kFramesPerSecond)
            throw std::runtime_error(wait.complaint);
    }
}

} // namespace soak
