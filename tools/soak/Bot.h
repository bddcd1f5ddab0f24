#pragma once

#include "WatchedGame.h"

class GameScene;

namespace soak {

/// A player who knows the answers. Wherever the game stands, it works towards the next level by touches and the back
/// key alone: it follows tutorials, closes dialogs and takes back words that lead nowhere.
class Bot {
public:
    explicit Bot(WatchedGame& game) : game_(game) {}

    /// Does the next thing, if there is one to do just now.
    void act();
    void actAndPause();
    /// Acts until the condition holds. Throws, naming the aim, when that takes longer than any level does.
    void actUntil(const std::string& aim, const std::function<bool()>& condition);
    /// Until it has swiped the last word of a level and the level is stored.
    void finishLevel();

    /// How often it had to start a level over.
    int deadEnds() const { return deadEnds_; }

private:
    void followTutorial(const CommonScene& screen);
    void goToLevel(const CommonScene& screen);
    void play(const GameScene& screen);
    void tapButtonIn(const engine::Node* view);

    WatchedGame& game_;
    bool isUndoing_ = false;
    int deadEnds_ = 0;
    int levelsFinished_ = 0;
};

} // namespace soak
