/*
 * Sends touches, wheel turns, keys and named events to nodes, and compares the log of what they
 * heard with the expected order. The listeners write to one shared list, which shows the order
 * between nodes as well as within one. Several tests switch input off or take a node or scene away
 * in the middle of a touch, and check who still hears how it ended.
 */
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "support/Fixtures.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class InputTest : public EngineTest {
protected:
    /// A node that claims every touch and notes each phase under its name.
    Node* addListener(const std::string& name, int z, bool swallows = false) {
        Node* node = add(Node::create(), z);
        node->setName(name);
        const auto note = [this](const char* phase) {
            return [=, this](const Touch& touch) {
                heard.push_back(touch.target->name() + ' ' + phase);
                // Switches input off from inside a handler, while the same touch may still have
                // nodes to reach.
                if (heard.back() == switchesOffAt)
                    input().setEnabled(false);
                return true;
            };
        };
        node->listenToTouches({note("began"), note("moved"), note("ended"), note("cancelled"), swallows});
        return node;
    }

    // Empties the log too, so that the next check sees just what came after this one.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    std::string switchesOffAt;
};

TEST_F(InputTest, TouchesGoFromTheFrontUntilOneSwallows) {
    // Added in another order than their depth, so that the expected order can come from z alone.
    // The middle one swallows, and the back one therefore hears no phase at all.
    addListener("back", 0);
    addListener("front", 2);
    addListener("middle", 1, true);
    down({1, 1});
    move({2, 2});
    up({2, 2});
    EXPECT_THAT(heard, ElementsAre("front began", "middle began", "front moved", "middle moved", "front ended",
                                   "middle ended"));
}

TEST_F(InputTest, TheWheelGoesToTheFrontMostThatTakesItAndStopsAtWhatSwallowsUnderThePointer) {
    const auto wheelAt = [this](const std::string& name, bool takes, int z) {
        add(Node::create(), z)->listenToTouches({.wheel = [=, this](Vec2 pointer, float lines) {
            heard.push_back(name + ' ' + std::to_string(static_cast<int>(pointer.x)) + ' ' +
                            std::to_string(static_cast<int>(lines)));
            return takes;
        }});
    };
    wheelAt("list", true, 0);
    wheelAt("passer", false, 3);
    Node* button = add(Node::create(), 2);
    button->setPosition({300, 300});
    button->setSize({50, 50});
    button->listenToTouches({.began = [](const Touch&) { return true; }, .swallows = true});
    Node* cover = add(Node::create(), 1); // without a size, it keeps every touch
    cover->listenToTouches(TouchHandlers::swallowAll());

    // The passer hears the turn but does not take it. The cover then stops it before the list,
    // though it has no wheel handler itself.
    input().wheelTurned({10, 10}, 2);
    EXPECT_THAT(takeHeard(), ElementsAre("passer 10 2"));

    cover->stopListening();
    input().wheelTurned({10, 10}, -1);
    // The button lies under this pointer and swallows, so the list hears nothing; at (10, 10) it
    // is out of the way.
    input().wheelTurned({310, 310}, 1);
    EXPECT_THAT(takeHeard(), ElementsAre("passer 10 -1", "list 10 -1", "passer 310 1"));

    down({10, 10});
    input().wheelTurned({10, 10}, 1);
    up({10, 10});
    input().setEnabled(false);
    input().wheelTurned({10, 10}, 1);
    EXPECT_THAT(takeHeard(), IsEmpty()) << "a finger holds the content, or input is off";
}

TEST_F(InputTest, SwitchingOffDropsTheRestOfADeliveryAndCancelsItLater) {
    addListener("back", 0);
    addListener("front", 1);
    switchesOffAt = "front ended";
    // The front node's handler switches input off at the end of this tap, before the back node
    // hears of that end. The second tap falls wholly in the time when input is off.
    tap(Vec2{1, 1});
    tap(Vec2{1, 1});
    step();
    EXPECT_THAT(takeHeard(), ElementsAre("front began", "back began", "front ended"));

    // The back node is still owed an end to its touch, and gets it as a cancel in the next step.
    // The front node had its end and hears nothing more.
    input().setEnabled(true);
    step();
    EXPECT_THAT(takeHeard(), ElementsAre("back cancelled"));
    move({2, 2});
    up({2, 2});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(InputTest, ATouchThatEndsWhileItsSceneIsCoveredIsCancelledOnTheReturn) {
    addListener("node", 0);
    down({1, 1});
    stage().push(Scene::create());
    step();
    // The touch ends while another scene is on top. The node learns of it after the pop, as a
    // cancel, and never hears of the tap made in between.
    up({1, 1});
    tap(Vec2{1, 1});
    EXPECT_THAT(takeHeard(), ElementsAre("node began"));

    stage().pop();
    step(2);
    EXPECT_THAT(heard, ElementsAre("node cancelled"));
}

TEST_F(InputTest, ARemovedNodeHearsNoMoreOfItsTouch) {
    Node* node = addListener("node", 0);
    down({1, 1});
    node->removeFromParent();
    // Removal brings no cancel: the log stays at the one phase heard before it.
    step();
    up({1, 1});
    EXPECT_THAT(heard, ElementsAre("node began"));
}

TEST_F(InputTest, KeysAndEventsObeyTheSwitch) {
    Node* node = add(Node::create());
    node->listenToKeys([&](Key key) { heard.emplace_back(key == Key::Back ? "back" : "other"); });
    const ListenerId news = node->listenToEvent("news", [&] { heard.emplace_back("news"); });
    // Off first, then on. One "back" and one "news" in the log show that input is dropped while
    // off, not kept for later.
    for (const bool enabled : {false, true}) {
        input().setEnabled(enabled);
        back();
        input().raise("news");
        input().raise("other news");
    }
    node->stopListening(news);
    input().raise("news");
    EXPECT_THAT(heard, ElementsAre("back", "news"));
}

TEST_F(InputTest, InputComesOnOnlyWhenTheLastHolderLetsGo) {
    Node* dialog = add(Node::create());
    Node* coins = add(Node::create());
    input().holdOff(dialog);
    // Holding twice counts once, as a single letGo is enough below.
    input().holdOff(dialog);
    input().setEnabled(false);
    input().holdOff(coins);
    // Three holds of different kinds, each ended in its own way: the switch, a node that lets go,
    // and a node that leaves the scene. Input must stay off until the last is gone.
    const std::function<void()> steps[] = {
        [] { input().setEnabled(true); },
        [&] { input().letGo(dialog); },
        [&] { coins->removeFromParent(); },
    };
    for (const auto& letGo : steps) {
        EXPECT_FALSE(input().isEnabled());
        letGo();
    }
    EXPECT_TRUE(input().isEnabled());

    input().holdOff(dialog);
    // The dialog never lets go here, so it is reset that clears its hold.
    input().reset();
    EXPECT_TRUE(input().isEnabled());
}

} // namespace
