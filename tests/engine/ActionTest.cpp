/*
 * Runs actions on nodes and moves time on by hand, sixty steps to a second, so that a test can
 * stop halfway through an action and look at the node. Values in mid-course are compared with a
 * tolerance, but the end of an action must be exact. The last test has callbacks that remove what
 * is running them.
 */
#include "engine/scene/Stage.h"
#include "support/Fixtures.h"

using namespace engine;

namespace {

using ActionTest = EngineTest;

TEST_F(ActionTest, StepsFollowOneAnotherOnTimeAndEndExactly) {
    Node* node = add(Node::create());
    int calls = 0;
    node->run(sequence(delay(0.1f),
                       together(moveTo(0.5f, {100, 0}), resizeTo(0.25f, {8, 4}), fadeOut(0.5f), tintTo(0.5f, kBlack)),
                       moveBy(0.1f, {0, 10}, Ease::BackOut), call([&] { ++calls; })));
    // Six steps use up the delay of 0.1 s, and fifteen more are 0.25 s: half of the move and the
    // fade, and the whole of the resize.
    step(6 + 15);
    EXPECT_NEAR(node->x(), 50, 1e-2);
    EXPECT_NEAR(node->opacity(), 127, 1);
    EXPECT_EQ(node->size(), (Size{8, 4}));
    // Fifteen steps end the group. Five of the six steps of moveBy then take BackOut beyond its
    // goal, so y is above 10 before it settles.
    step(15 + 5);
    EXPECT_GT(node->y(), 10);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(node->position(), (Vec2{100, 10}));
    EXPECT_EQ(node->shownColor(), kBlack.withAlpha(0));
    EXPECT_FALSE(node->hasActions());
    step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, EasingsHaveTheirKnownValues) {
    // For example, QuadIn is 0.25 squared, 0.0625, and CubicOut is 1 less 0.75 cubed, 0.5781.
    // BackIn and BackInOut are below zero here, so a result must not be clamped to 0..1.
    const std::pair<Ease, float> quarterWay[] = {
        {Ease::SineIn, 0.0761f},     {Ease::SineOut, 0.3827f},  {Ease::QuadIn, 0.0625f},     {Ease::CubicOut, 0.5781f},
        {Ease::CubicInOut, 0.0625f}, {Ease::QuintOut, 0.7627f}, {Ease::ExpoInOut, 0.01562f}, {Ease::CircOut, 0.6614f},
        {Ease::BackIn, -0.0641f},    {Ease::BackOut, 0.8174f},  {Ease::BackInOut, -0.09968f}};
    for (const auto& [ease, value] : quarterWay)
        EXPECT_NEAR(applyEase(ease, 0.25f), value, 1e-4) << static_cast<int>(ease);
}

TEST_F(ActionTest, AnEasingBendsAWholeSequence) {
    float value = 0;
    int calls = 0;
    add(Node::create())->run(eased(Ease::SineOut, sequence(tween(1, 0, 1, [&](float v) { value = v; }), call([&] {
                                                               ++calls;
                                                           }))));
    // A third of a second: SineOut gives sin(30 degrees), 0.5, where an unbent tween would be at
    // 0.33.
    step(20);
    EXPECT_NEAR(value, 0.5f, 1e-3);
    step(45);
    EXPECT_EQ(std::pair(value, calls), std::pair(1.f, 1));
}

TEST_F(ActionTest, CurvesPassThroughTheirPoints) {
    Node* bezier = add(Node::create());
    Node* spline = add(Node::create());
    bezier->run(bezierTo(1, {0, 80}, {80, 80}, {80, 0}));
    spline->run(splineThrough(1, {{0, 0}, {10, 30}, {50, 0}}));
    // Half the time. The curve starts at the node's own place, (0, 0), which makes its middle (40,
    // 60); the spline is then at the second of its three points.
    step(30);
    EXPECT_NEAR((bezier->position() - Vec2{40, 60}).length(), 0, 1e-2);
    EXPECT_NEAR((spline->position() - Vec2{10, 30}).length(), 0, 1e-2);
    step(30);
    EXPECT_EQ(bezier->position(), (Vec2{80, 0}));
    EXPECT_EQ(spline->position(), (Vec2{50, 0}));
}

TEST_F(ActionTest, RepeatsCarryOnFromWhereTheLastEnded) {
    Node* node = add(Node::create());
    node->run(forever(rotateBy(0.1f, 20)));
    node->run(forever(moveBy(0.5f, {10, 0})));
    node->run(moveBy(0.5f, {0, 7}));
    // Ten and a half rounds of 20 degrees make 210, and 2.1 rounds of 10 points make 21. The
    // single move runs beside the endless one, and their offsets add up.
    run(1.05f);
    EXPECT_NEAR(node->rotation(), 210, 1e-2);
    EXPECT_NEAR((node->position() - Vec2{21, 7}).length(), 0, 1e-2);
}

TEST_F(ActionTest, ACallbackMayEndItsOwnNodeActionsOrScene) {
    int later = 0;
    const Action rest = call([&] { ++later; });
    Node* removes = add(Node::create());
    Node* stops = add(Node::create());
    Node* replaces = add(Node::create());
    removes->run(sequence(call([&] { removes->removeFromParent(); }), rest));
    stops->run(together(call([&] { stops->stopActions(); }), rest));
    // A separate action of the same node: stopActions, called from the first one, must end this
    // one too.
    stops->run(rest);
    replaces->run(sequence(call([] { stage().replace(Scene::create()); }), delay(0.1f), rest));
    run(1);
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(scene()->children().empty());
}

} // namespace
