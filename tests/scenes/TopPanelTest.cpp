/*
 * Sets the top panel's progress, sparkle and video button going on a bare screen, lets time pass
 * with run, and checks the panel and the nodes then in the scene. The results depend on when they
 * are looked at, so the durations given to run are themselves part of what is checked.
 */
#include "BareScreen.h"
#include "board/Particle.h"
#include "engine/render/Shape.h"

using namespace engine;
using namespace testing;

namespace {

class TopPanelTest : public BareScreenTest {
protected:
    TopPanel* panel() const { return screen->topPanel; }
    TopPanelGameProgressState* state() const { return screen->progressState(); }
};

TEST_F(TopPanelTest, ShowsProgressWithASeparatorBetweenLevels) {
    struct Case {
        int total, solved;
        bool animated;
        float percent;
        std::size_t separators;
    };
    // Three levels need two separators. A bar set at once keeps 33.33, while an animated one ends
    // on the whole percent, 33; the tolerance of 0.01 tells them apart. No levels give 0 and no
    // separators, not a division by zero.
    for (const Case& c : {Case{3, 1, false, 100.f / 3, 2}, Case{3, 1, true, 33, 2}, Case{10, 3, true, 30, 9},
                          Case{1, 1, false, 100, 0}, Case{0, 0, true, 0, 0}, Case{0, 0, false, 0, 0}}) {
        SCOPED_TRACE(Message() << c.solved << " of " << c.total << ", animated " << c.animated);
        state()->setProgress(panel(), c.total, c.solved, c.animated);
        run(c.animated ? 1.4f : 0);
        EXPECT_NEAR(panel()->loadingBar->percent(), c.percent, 0.01);
        EXPECT_THAT(findAll<Shape>(), SizeIs(c.separators));
    }
}

TEST_F(TopPanelTest, ThrowsParticlesFromTheEndOfTheBarAndClearsThem) {
    state()->setProgress(panel(), 10, 4, true);
    run(0.95f);
    EXPECT_FALSE(find<Particle>());
    run(0.1f);
    ASSERT_THAT(findAll<Particle>(), SizeIs(20));
    const Rect bar = panel()->loadingBar->worldBounds();
    EXPECT_NEAR(find<Particle>()->worldPosition().x, bar.x + 0.4f * bar.width, 50);
    run(1.5f);
    EXPECT_FALSE(find<Particle>() || panel()->isUpdating());
}

TEST_F(TopPanelTest, SparklesKeepFlyingAndNeverPileUp) {
    panel()->startSparkle();
    panel()->startSparkle();
    run(5);
    EXPECT_THAT(findAll<Particle>(), AllOf(SizeIs(15), Each(Property(&Node::hasActions, true))));
    panel()->stopSparkle();
    EXPECT_FALSE(find<Particle>());
}

TEST_F(TopPanelTest, TheShineReturnsAfterAPauseAndGoesWithItsButton) {
    awaitVideoButton();
    state()->indicateVideoButton(panel());
    const Node* shine = findImage("shine.png");
    ASSERT_TRUE(shine);
    run(1.1f);
    const auto sweeps = [&] { return shine->hasActions(); };
    // The pause must outlast these 8.8 s, and the next sweep must begin within the 21.2 s after
    // them.
    EXPECT_FALSE(runUntil(sweeps, 8.8f));
    EXPECT_TRUE(runUntil(sweeps, 21.2f));

    sandbox().setVideo(desktop::Sandbox::Video::NoneReady);
    run(0.3f);
    EXPECT_FALSE(findImage("ic_video.png") || findImage("shine.png"));
}

} // namespace
