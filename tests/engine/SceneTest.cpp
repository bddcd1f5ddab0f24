/*
 * Checks the tree of nodes without looking at pixels: transforms, drawing order, inherited colour,
 * lifetime, the stack of scenes, the letterboxed view and notifications. The tests add nodes to
 * the current scene and let time pass with step() or run(seconds); removals, timers and actions
 * are judged by what has happened after that. Probe nodes count the calls of their hooks, which
 * tells a move within the tree from a removal.
 */
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "support/Fixtures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using SceneTest = EngineTest;

/// Counts its hooks.
struct Probe : Node {
    static Probe* create() { return make<Probe>(); }
    void onEnter() override { ++entered; }
    void onExit() override { ++left; }
    void onRemoved() override { ++removed; }
    void update(float /*seconds*/) override { ++updates; }

    // Each entry to the stage and each exit counts, so a move or a covering scene raises these
    // two; removed stays at 0 until the node is taken away for good.
    int entered = 0, left = 0, removed = 0, updates = 0;
};

TEST_F(SceneTest, TransformsTurnClockwiseAboutTheAnchor) {
    Node* parent = add(Node::create());
    parent->setSize({100, 50});
    parent->setAnchor(anchor::kCentre);
    parent->setPosition({200, 200});
    parent->setScale(2);
    parent->setRotation(90);

    // The point is 50 right of the anchor (50, 25); scaled by 2 that is 100, and a quarter turn
    // clockwise points it down, from (200, 200) to (200, 100). The turn also swaps the sides of
    // the bounds: 200 by 100 becomes 100 by 200.
    const Vec2 rightEdge = parent->toWorld({100, 25});
    EXPECT_NEAR(rightEdge.x, 200, 1e-3);
    EXPECT_NEAR(rightEdge.y, 100, 1e-3);
    EXPECT_NEAR((parent->toLocal(rightEdge) - Vec2{100, 25}).length(), 0, 1e-3);
    EXPECT_NEAR(parent->bounds().width, 100, 1e-3);
    EXPECT_NEAR(parent->bounds().height, 200, 1e-3);
}

TEST_F(SceneTest, ChildrenStandByZThenByArrival) {
    Node* first = add(Node::create(), 1);
    Node* second = add(Node::create(), 1);
    Node* behind = add(Node::create(), -1);
    EXPECT_THAT(visibleNodes(), ElementsAre(scene(), behind, first, second));
    // Setting the z that it already has counts as a new arrival, so first moves behind second in
    // the list.
    first->setZOrder(1);
    EXPECT_THAT(visibleNodes(), ElementsAre(scene(), behind, second, first));
}

TEST_F(SceneTest, OpacityAndTintReachChildrenOnlyWhenCascading) {
    Node* parent = add(Node::create());
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(100);
    parent->setColor({255, 0, 0});
    EXPECT_EQ(child->shownColor(), kWhite);
    parent->setCascadeOpacity(true);
    EXPECT_EQ(child->shownColor(), kWhite.withAlpha(100));
    parent->setCascadeColor(true);
    EXPECT_EQ(child->shownColor(), (Color{255, 0, 0, 100}));
}

TEST_F(SceneTest, MovingKeepsANodeAliveAndRemovingEndsIt) {
    const Ref<Probe> probe = add(Probe::create());
    const Weak<Probe> handle = probe.get();
    Node* other = add(Node::create());
    probe->startUpdates();

    // Adding a node that has a parent moves it: it leaves and enters once more, isn't removed, and
    // its updates go on.
    other->addChild(probe);
    step();
    EXPECT_EQ(handle.get(), probe.get());
    EXPECT_EQ(std::tuple(probe->entered, probe->left, probe->removed, probe->updates), std::tuple(2, 1, 0, 1));

    other->removeFromParent();
    // The weak handle is empty as soon as the node is removed along with its parent, although the
    // Ref above still keeps the object in memory for the counts below.
    EXPECT_EQ(handle.get(), nullptr);
    step();
    EXPECT_EQ(std::tuple(probe->entered, probe->left, probe->removed, probe->updates), std::tuple(2, 2, 1, 1));
    EXPECT_EQ(probe->parent(), nullptr);
}

TEST_F(SceneTest, ANodeThatNothingHoldsGoesAtTheEndOfTheStep) {
    const Weak<Node> loose = Node::create();
    // A running action doesn't keep the node alive.
    loose->run(delay(1));
    EXPECT_NE(loose.get(), nullptr);
    step();
    EXPECT_EQ(loose.get(), nullptr);
}

TEST_F(SceneTest, ACoveredSceneRestsAndThenGoesOn) {
    Probe* probe = add(Probe::create());
    int ticks = 0;
    probe->startTimer("tick", 0.25f, [&] { ++ticks; });
    probe->run(moveTo(1, {60, 0}));
    run(0.5f);

    const Weak<Node> cover = Node::create();
    stage().push(Scene::create(cover));
    run(2);
    EXPECT_FALSE(probe->isOnStage());
    // At 60 points a second the probe has moved for 31/60 of a second: the two covered seconds
    // pass it by, and its timer misses the eight ticks they would have brought.
    EXPECT_NEAR(probe->x(), 31, 1e-3);
    EXPECT_EQ(ticks, 2);

    stage().pop();
    // One pop more than there were pushes: the bottom scene must stay, as the probe's count of 0
    // removals shows.
    stage().pop();
    run(0.5f);
    EXPECT_EQ(cover.get(), nullptr);
    EXPECT_EQ(probe->x(), 60);
    EXPECT_EQ(std::tuple(ticks, probe->entered, probe->removed), std::tuple(4, 2, 0));
}

TEST_F(SceneTest, TheDesignAreaIsLetterboxed) {
    stage().setDesignSize({100, 200});
    // The view of 400 by 400 fits 100 by 200 at a scale of 2, which leaves 100 pixels on each
    // side. Pixels count from the top and points from the bottom, so pixel y 0 is point y 200.
    EXPECT_EQ(stage().viewport(), (Rect{100, 0, 200, 400}));
    EXPECT_EQ(stage().pixelToPoint({100, 0}), (Vec2{0, 200}));
    EXPECT_EQ(stage().pointToPixel({100, 0}), (Vec2{300, 400}));
}

TEST_F(SceneTest, AnObserverThatStopsDuringAPostIsNotCalled) {
    int first = 0;
    int second = 0;
    // The addresses of the counters tell the two observers apart. The first one, called first,
    // stops the second while the post is still going round.
    notifications().observe("news", &first, [&](Node*) {
        ++first;
        notifications().stopObserving("news", &second);
    });
    notifications().observe("news", &second, [&](Node*) { ++second; });
    notifications().post("other", nullptr);
    notifications().post("news", nullptr);
    EXPECT_EQ(std::pair(first, second), std::pair(1, 0));
}

} // namespace
