#include "WatchedGame.h"

#include "Workers.h"
#include "engine/input/Input.h"
#include "scenes/common/CommonScene.h"

using namespace engine;

namespace soak {
namespace {

constexpr int kMostFramesWithoutInput = 15 * 60;

} // namespace

void WatchedGame::start() {
    launch();
    ledger_.emplace();
    framesWithoutInput_ = 0;
}

void WatchedGame::setVideo(desktop::Sandbox::Video video) {
    sandbox().setVideo(video);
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
    ledger_->audit(screen(), videosPay_);
    framesWithoutInput_ = input().isEnabled() ? 0 : framesWithoutInput_ + 1;
    if (framesWithoutInput_ > kMostFramesWithoutInput)
        throw std::runtime_error("input has been off for 15 s");
}

} // namespace soak
