/*
 * Steps the board's small animations frame by frame and checks their sizes, colours and end
 * states. It covers the title pill that slides to fit its text, the undo button that spins and
 * pulses, particles that fly and fade, and a circle that grows and vanishes. Particle bursts are
 * moved by calling the emitter directly, so their tests count updates and not seconds.
 */
#include "BoardTest.h"

#include "board/CategoryDisplay.h"
#include "board/ExplodingCircle.h"
#include "board/Particle.h"
#include "board/ParticleEmitter.h"
#include "board/UndoButton.h"

#include <algorithm>

using namespace engine;

namespace {

class CategoryDisplayTest : public BoardTest {
protected:
    /// The pill's half width in each frame of the slide that is under way.
    std::vector<float> slide() {
        std::vector<float> halfWidths;
        while (title->isUpdating()) {
            step();
            halfWidths.push_back(title->rightCap->x());
            // The right cap's x is the half width itself, while the left cap's x counts from the
            // title's left edge. At a width of 300, a half width of 100 puts the left cap at 50.
            EXPECT_FLOAT_EQ(title->width() / 2 - title->leftCap->x(), halfWidths.back());
        }
        return halfWidths;
    }

    // Members are set up after the base class, so BoardTest has already launched the scene that
    // add() needs.
    CategoryDisplay* title = add(CategoryDisplay::create(300));
};

TEST_F(CategoryDisplayTest, ThePillHugsItsTextWithinBounds) {
    const std::string longText = "A CLUE THAT IS FAR TOO LONG";
    const float widest = 150 + 0.35f * title->height();
    EXPECT_FLOAT_EQ(title->setText(longText, true, true), widest);
    EXPECT_GT(title->setText(longText, false, true), widest);
    // With no text only the two round ends remain, so the half width is half the height.
    EXPECT_FLOAT_EQ(title->setText("", true, true), title->height() / 2);
}

TEST_F(CategoryDisplayTest, SlidesOvershootOnlyUntilTheFirstSingleLetter) {
    title->setTextAnimated("WW");
    std::vector<float> frames = slide();
    EXPECT_EQ(frames.size(), 9u);
    EXPECT_GT(std::ranges::max(frames), frames.back());

    // A single letter changes the easing for good: the slide to it and the one after take 12
    // frames, not 9, and no longer swing past their end.
    title->setTextAnimated("Ж");
    EXPECT_EQ(slide().size(), 12u);
    title->setTextAnimated("WWW");
    frames = slide();
    EXPECT_EQ(frames.size(), 12u);
    EXPECT_TRUE(std::ranges::is_sorted(frames));
    EXPECT_FLOAT_EQ(frames.back(), title->setText("WWW", true, false));
}

TEST_F(CategoryDisplayTest, AJumpEndsTheSlideBeforeIt) {
    title->setCategoryTextWidthBackEasing("I");
    const float halfWidth = title->setText("WWW", true, true);
    // A slide that was still running would pull the cap back to the width of "I" within this
    // second.
    run(1);
    EXPECT_EQ(title->rightCap->x(), halfWidth);
}

using UndoButtonTest = BoardTest;

TEST_F(UndoButtonTest, SpinsAndPulsesInCyclesAndFinishesItsTurn) {
    UndoButton* button = add(UndoButton::create());
    button->revolve(true);
    step(13);
    EXPECT_EQ(button->color(), (Color{255, 6, 6}));
    step(23);
    EXPECT_FLOAT_EQ(button->icon->rotation(), -360);
    EXPECT_EQ(button->color(), kWhite);
    // This is frame 75 from the start, 62 after the first red, so the button is partway through
    // another turn when it is switched off below. It needs 24 more steps to complete that turn.
    step(26 + 13);
    EXPECT_EQ(button->color(), (Color{255, 6, 6}));

    button->revolve(false);
    step(23);
    EXPECT_TRUE(button->isUpdating());
    step();
    EXPECT_FALSE(button->isUpdating());
    EXPECT_NEAR(button->icon->rotation(), -360, 1);
}

class ParticleTest : public BoardTest {
protected:
    void fire(int count) {
        emitter.fireParticle({.texture = "star.png", .count = count, .parent = parent, .minSpeed = 1, .maxSpeed = 2});
    }

    Node* parent = add(Node::create());
    ParticleEmitter emitter;
};

TEST_F(ParticleTest, FliesSlowsFallsAndFadesOnceItIsSmall) {
    Particle* particle = add(Particle::create());
    particle->flight = {.heading = 90, .speed = 10, .damping = 0.5f, .opacity = 200, .gravity = 1};
    particle->fly();
    particle->fly();
    // Heading 90 points down. The first step falls 10 plus a gravity of 1; the second falls 5, the
    // damped speed, plus a gravity that has grown to 2, giving -18 in all.
    EXPECT_NEAR(particle->y(), -(10 + 1) - (5 + 2), 0.001);
    for (int steps = 2; steps < 39; ++steps)
        particle->fly();
    // After 39 steps the particle is still fully opaque. The fortieth is the first to use
    // flight.opacity, which goes from 200 to 199.
    EXPECT_EQ(particle->opacity(), 255);
    particle->fly();
    EXPECT_EQ(particle->opacity(), 199);
}

TEST_F(ParticleTest, ABurstShowsFromItsFirstStepAndStopsItsParentsUpdatesWhenItIsSpent) {
    // The parent must be updating first, or the final check would pass without the emitter having
    // stopped anything.
    parent->startUpdates();
    fire(5);
    EXPECT_EQ(findAll<Particle>().size(), 0u);
    for (int steps = 0; steps < 150; ++steps)
        emitter.update();
    EXPECT_EQ(findAll<Particle>().size(), 5u);
    EXPECT_TRUE(parent->isUpdating());
    for (int steps = 0; steps < 150; ++steps)
        emitter.update();
    EXPECT_TRUE(parent->children().empty());
    EXPECT_FALSE(parent->isUpdating());
}

TEST_F(ParticleTest, CanBeClearedAlsoAfterTheirParentHasGone) {
    fire(3);
    emitter.clearParticles();
    EXPECT_TRUE(parent->children().empty());

    fire(3);
    parent->removeFromParent();
    // The emitter now holds particles whose parent has been removed. Nothing is compared
    // afterwards: the test passes if both calls return.
    step();
    emitter.update();
    emitter.clearParticles();
}

TEST_F(ParticleTest, AnExplodingCircleFadesOverTheLastQuarterOfItsGrowth) {
    ExplodingCircle* circle = add(ExplodingCircle::create("dot.png", 1));
    circle->start();
    run(0.55f);
    EXPECT_NEAR(circle->scale(), 0.64, 0.06);
    EXPECT_EQ(circle->opacity(), 255);
    run(0.5f);
    EXPECT_EQ(circle->scale(), 1);
    EXPECT_EQ(circle->opacity(), 0);
}

} // namespace
