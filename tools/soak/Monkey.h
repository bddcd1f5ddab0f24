#pragma once

#include "Bot.h"
#include "Dice.h"
#include "Places.h"
#include "WatchedGame.h"

namespace soak {

/// One session of random play. Its seed decides the device, the saved game that it starts from and every input.
class Monkey {
public:
    /// The counters that it needs.
    static std::vector<std::string> counterNames();

    Monkey(const std::string& folder, std::uint32_t seed, Tally& tally);
    void play(long inputs);

private:
    struct Move;
    static const Move kMoves[];

    HarnessOptions pickDevice(const std::string& folder, std::uint32_t seed);
    void startFromSavedGame();
    void changeMood();
    void checkUp();
    void wait();
    void look();
    void makeMove();

    engine::Vec2 anyPoint();
    /// On a widget that takes touches, if there is any.
    engine::Vec2 aimedPoint();
    void press(engine::Vec2 point);
    bool sparesTutorial();
    void releaseBackKey();
    /// A few frames, or none.
    void hesitate();

    void tapAnywhere();
    void tapWidget();
    void doubleTap();
    void drag();
    void flickSideways();
    void hold();
    void pressBack();
    void doubleBack();
    void swipeRightWord();
    void scribble();
    void playOn();
    void jumpClock();
    void changeServices();
    void relaunch();

    Dice dice_;
    Tally& tally_;
    Places places_;
    WatchedGame game_;
    Bot bot_{game_};
    std::vector<engine::Node*> nodes_;
    /// The weight of each move. They are drawn anew from time to time, so that the monkey has moods.
    std::vector<int> weights_;
};

} // namespace soak
