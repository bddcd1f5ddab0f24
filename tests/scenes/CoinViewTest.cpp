/*
 * Checks how the counter in the top panel pays out a reward: the balance rises at once, while the
 * shown number catches up as the coins land. The tests step through time with run and compare
 * balance, label, sounds, confetti and input along the way. A flight keeps input off until it
 * ends, so several tests ask whether it gives back its own hold and leaves those of others alone.
 */
#include "BareScreen.h"
#include "core/HintManager.h"
#include "core/SoundManager.h"
#include "engine/scene/Input.h"
#include "scenes/backgrounds/Confetti.h"

using namespace engine;
using namespace testing;

namespace {

class CoinViewTest : public BareScreenTest {
protected:
    CoinView* counter() const { return screen->topPanel->coinView; }

    /// As the daily reward pays: all at once, then the coins fly.
    void reward(int coins) {
        // Paid before the animation starts, so the flight only has to bring the label up to date
        // and can be cut short without losing coins.
        HintManager::add(coins);
        counter()->animateAndAddCoins(coins);
    }

    /// As a collected daily reward starts: while the closing dialog holds input off, which it lets go as it leaves.
    void rewardAsADialogCloses(int coins) {
        Node* dialog = Node::create();
        screen->addChild(dialog);
        input().holdOff(dialog);
        reward(coins);
        // The dialog leaves only after the flight has begun, so from here on the flight alone must
        // keep input off.
        dialog->removeFromParent();
    }
};

TEST_F(CoinViewTest, CountsEachCoinAsItLandsAndCelebratesTheLast) {
    rewardAsADialogCloses(5);
    // Stops just before the first coin lands. The label then reads 10 at 0.55 s, 11 at 0.65 s and
    // so on to 14 at 0.95 s, and 15 after the loop.
    run(0.55f);
    for (int shown = 10; shown < 15; ++shown) {
        EXPECT_EQ(HintManager::getRemaining(), 15);
        EXPECT_EQ(counter()->countLabel->text(), std::to_string(shown));
        EXPECT_FALSE(input().isEnabled() || find<Confetti>());
        run(0.1f);
    }
    EXPECT_EQ(counter()->countLabel->text(), "15");
    EXPECT_TRUE(input().isEnabled());
    EXPECT_THAT(takeSounds(), ElementsAre(sound::kBonus));
    EXPECT_THAT(findAll<Confetti>(), SizeIs(2));

    run(1.1f);
    EXPECT_EQ(counter()->countLabel->scale(), 1);
    EXPECT_FALSE(findImage("sparkle.png") || findImage("coin.png"));
    counter()->clearConfetti();
    EXPECT_FALSE(find<Confetti>());
}

TEST_F(CoinViewTest, ARewardOfNothingOnlySoundsAndHoldsNothing) {
    // Off beforehand, so that a reward of 0 which switched input on would be noticed.
    input().setEnabled(false);
    reward(0);
    run(2);
    EXPECT_EQ(HintManager::getRemaining(), 10);
    EXPECT_FALSE(input().isEnabled() || find<Confetti>());
    EXPECT_THAT(takeSounds(), ElementsAre(sound::kBonus));

    input().setEnabled(true);
    EXPECT_TRUE(input().isEnabled());
    rewardAsADialogCloses(0);
    EXPECT_TRUE(input().isEnabled());
}

TEST_F(CoinViewTest, AFlightLeavesAnotherChainsHoldAlone) {
    for (const bool tookOverAHold : {false, true}) {
        SCOPED_TRACE(tookOverAHold ? "took over a dialog's hold" : "began with input on");
        openScreen();
        HintManager::setCount(10);
        tookOverAHold ? rewardAsADialogCloses(3) : reward(3);
        run(0.3f);
        // As a word that the player swipes meanwhile does, or a screen's transition, until it has ended.
        input().setEnabled(false);
        // Long enough for all three coins to land, so the flight has let go of its own hold by
        // now.
        run(1.5f);
        EXPECT_EQ(counter()->countLabel->text(), "13");
        EXPECT_FALSE(input().isEnabled());
        input().setEnabled(true);
        EXPECT_TRUE(input().isEnabled());
    }
}

TEST_F(CoinViewTest, CoinsInFlightAreNeitherLostNorDoubled) {
    // The usual balance is 10 + 5 = 15; the second reward adds 3 more.
    struct Case {
        const char* name;
        std::function<void()> interrupt;
        int balance = 15;
    };
    const Case cases[] = {
        {"second reward", [&] { reward(3); }, 18},
        {"removed", [&] { screen->removeAllChildren(); }},
        {"moved", [&] { UIHelper::changeParent(screen->topPanel, screen); }},
        {"covered", [&] { stage().push(Scene::create()); }},
        {"left", [&] { stage().replace(Scene::create()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openScreen();
        HintManager::setCount(10);
        rewardAsADialogCloses(5);
        // Two of the five coins have landed by now, so the interruption meets a flight with coins
        // still in the air.
        run(0.75f);
        c.interrupt();
        run(2);
        EXPECT_EQ(HintManager::getRemaining(), c.balance);
        EXPECT_TRUE(input().isEnabled());
        // Where the screen was only covered, this brings it back, and a flight that goes on must
        // not pay again.
        stage().pop();
        run(2);
        EXPECT_EQ(HintManager::getRemaining(), c.balance);
    }
}

} // namespace
