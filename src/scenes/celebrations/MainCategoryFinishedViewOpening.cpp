/*
 * Plays the opening of the celebration as a chain of timed stages, where a stage starts the next
 * from a callback in its own action sequence. Two dots meet in the middle, after which the disc
 * and the burst of shapes run side by side. The disc leads to the ring, the sparks and then the
 * badge, whose icon in turn brings on the texts and the bonus. The shapes lead to the progress
 * circles and exploding circles. The stages share the nodes disc, badge and packIcon, so a changed
 * duration shifts whatever hangs on that chain.
 */
#include "scenes/celebrations/MainCategoryFinishedView.h"

#include "board/ExplodingCircle.h"
#include "core/Math.h"
#include "engine/render/Clip.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"
#include "scenes/celebrations/Burst.h"
#include "scenes/celebrations/ProgressCircle.h"
#include "scenes/celebrations/Spark.h"

using namespace engine;
using norra::Math;

namespace {

constexpr std::array<float, 8> kDiscSparkAngles{0, 30, 225, -45, 180, 135, 90, -90};
// Together these cover the eight directions in steps of 45 degrees: -45 stands for 315 and -270
// for 90.
constexpr std::array<float, 8> kBadgeSparkAngles{0, 45, 225, -45, 180, 135, 270, -270};
constexpr Color kBadgeSparkColor{238, 238, 238};
constexpr int kProgressCirclePairs = 4;
constexpr int kExplodingCircles = 6;
/// The message's distance below the headline, in headline heights.
constexpr float kMessageGap = 1.15f;

} // namespace

// The dots start just outside the left and right edges and need a third of a timeUnit to meet. The
// two waits add up to 0.23 + 0.07 = 0.3, so appear_2 begins slightly before they arrive.
void MainCategoryFinishedView::appear_1() {
    dotLeft = placeImage("dot.png", centre());
    dotLeft->setX(-dotLeft->width() / 2);
    dotRight = placeImage("dot.png", centre(), 1, accentColor);
    dotRight->setX(width() + dotRight->width() / 2);
    for (ImageView* dot : {dotLeft.get(), dotRight.get()}) {
        clip->addChild(dot);
        dot->run(sequence(moveTo(timeUnit / 3, centre(), Ease::CubicIn), removeSelf()));
    }

    run(sequence(after(0.23f * timeUnit, [this] { backdrop->run(scaleTo(0.93f * timeUnit, 1, Ease::CubicInOut)); }),
                 after(0.07f * timeUnit, [this] { appear_2(); })));
}

void MainCategoryFinishedView::appear_2() {
    runSmallDot();
    appear_3();
}

void MainCategoryFinishedView::runSmallDot() {
    // The ring starts at 0.18 timeUnits, together with the disc's growth. The badge follows once
    // the disc has shrunk to nothing, at 0.18 + 0.43 + 0.07 + 0.4 = 1.08.
    disc->run(sequence(after(0.18f * timeUnit, [this] { runRing(); }), scaleTo(0.43f * timeUnit, 1, Ease::CubicOut),
                       delay(0.07f * timeUnit), scaleTo(0.4f * timeUnit, 0, Ease::CubicIn),
                       call([this] { appear_2_5(); })));
}

/// A band that widens with the disc, and thins away as its hole catches up with it.
void MainCategoryFinishedView::runRing() {
    ImageView* ring = placeImage("disc.png", centre(), 0, accentColor);
    ImageView* hole = placeImage("disc.png", centre(), 0);
    // The hole is the stencil, and inverting the clip leaves just the part of the ring outside it.
    Clip* band = Clip::create(hole);
    band->setAlphaThreshold(0.5f);
    band->setInverted(true);
    band->addChild(ring);
    clip->addChild(band);

    const auto widen = [=, this](float progress) {
        constexpr float kChaseStart = 0.005f;
        ring->setScale(2 * disc->scale());
        // Each step starts from the hole's current scale, so the hole gains on the ring faster
        // than a plain interpolation would. At progress 1 it is 1.1 times the ring's scale and
        // covers it.
        hole->setScale(progress < kChaseStart
                           ? disc->scale()
                           : Math::scaleNumber(progress, kChaseStart, 1, hole->scale(), 1.1f * ring->scale()));
    };
    band->run(sequence(tween(timeUnit, 0, 1, widen, Ease::ExpoInOut), removeSelf()));
    runLines_1();
}

void MainCategoryFinishedView::runLines_1() {
    // One random length is shared by the eight sparks. At a width of 960 it lies between 80 and
    // 120, the sparks start 240 from the centre and travel 120 to 180.
    const float length = Math::randomf(width() / 12, width() / 8);
    for (const float angle : kDiscSparkAngles)
        shootSpark(angle, width() / 4, {length, 2}, 1.5f * length, kWhite);
}

void MainCategoryFinishedView::runLines_2() {
    const float length = width() / 10;
    for (const float angle : kBadgeSparkAngles)
        shootSpark(angle, badge->width() / 2, {length, 1}, 1.1f * length, kBadgeSparkColor);
}

void MainCategoryFinishedView::shootSpark(float angle, float radius, Size size, float travel, Color colour) {
    // No pointer is kept, because a spark removes itself when its flight ends.
    Spark* spark = Spark::create(size.width, size.height, angle, colour);
    clip->addChild(spark);
    spark->start(centre() + Vec2::fromAngle(Math::toRadians(angle)) * radius, travel);
}

/// The shapes burst out and are sucked back in.
void MainCategoryFinishedView::appear_3() {
    // Every frame is used twice, once as it is and once tinted.
    for (const char* frame : kBurstShapes) {
        particle(frame);
        particle(frame)->setColor(shapeColor);
    }

    int z = kBurstZ;
    for (ImageView* shape : shapes) {
        clip->addChild(shape, z++);
        Action flight = sequence(moveTo(0.7f * timeUnit, randomPos(), Ease::CubicOut), delay(0.15f * timeUnit),
                                 moveTo(0.56f * timeUnit, centre(), Ease::ExpoIn), fadeOut(0.1f * timeUnit));
        // The flights last equally long, 0.7 + 0.15 + 0.56 + 0.1 = 1.51 timeUnits, so one callback
        // on the last shape marks the end of them all and appear_4 runs once.
        if (shape == shapes.back())
            flight = sequence(flight, call([this] { appear_4(); }));
        shape->run(together(rotateBy(timeUnit, kBurstSpin, Ease::SineOut), flight));
    }
}

// Records the image in shapes without adding it to the scene. The caller adds it later, when it
// knows the drawing order.
ImageView* MainCategoryFinishedView::particle(const std::string& frame) {
    return shapes.emplace_back(placeImage(frame, centre(), Math::randomf(0.5f, 1)));
}

Vec2 MainCategoryFinishedView::randomPos() const {
    return centre() + scatter(width() / 3);
}

void MainCategoryFinishedView::appear_4() {
    for (int i = 0; i < kProgressCirclePairs; ++i) {
        createProgressCircle(false);
        createProgressCircle(true);
    }
    for (int i = 0; i < kExplodingCircles; ++i) {
        auto* circle = ExplodingCircle::create("exploding_circle.png", Math::randomf(1.5f, 4.5f));
        circle->setPosition(randomPos());
        clip->addChild(circle);
        circle->start();
    }
}

void MainCategoryFinishedView::createProgressCircle(bool tinted) {
    ProgressCircle* circle = ProgressCircle::create("circle.png");
    circle->setPosition(randomPos());
    circle->setScale(Math::randomf(0.5f, 1));
    if (tinted)
        circle->setColor(shapeColor);
    clip->addChild(circle);

    // The circle fills over the first half and empties over the second: progress 0.25 gives about
    // 51 percent and 0.75 gives 50. It is full at 0.49, and the limit in setValue holds it there
    // until 0.5. Tinted circles make their two turns the other way.
    const auto spin = [circle, tinted](float progress) {
        circle->setRotation(progress * (tinted ? -720.f : 720.f));
        circle->setValue(progress < 0.5f ? Math::scaleNumber(progress, 0, 0.49f, 0, 100)
                                         : Math::scaleNumber(progress, 0.5f, 1, 100, 0));
    };
    circle->run(
        sequence(delay(timeUnit * Math::randomf(0, 3)), tween(timeUnit, 0, 1, spin, Ease::CubicInOut), removeSelf()));
}

/// The badge bounces in, crouches and jumps, which throws the pack's icon out at its top.
void MainCategoryFinishedView::appear_2_5() {
    constexpr float t = timeUnit;
    const float side = badge->height();
    // After the scaling the badge dips by 0.068 of its height, leaps by 0.5 and settles back by
    // 0.3, which leaves it about 0.13 of its height above where it began.
    badge->run(sequence(scaleTo(0.233f * t, 1, Ease::CubicIn), scaleTo(0.233f * t, 0.9239f, Ease::CubicOut),
                        scaleTo(0.266f * t, 0.98f, Ease::CubicOut), scaleTo(0.2f * t, 0.95f, Ease::CubicOut),
                        moveBy(0.3f * t, {0, -0.06818f * side}, Ease::CubicOut),
                        moveBy(0.4f * t, {0, 0.5f * side}, Ease::ExpoIn),
                        moveBy(0.5f * t, {0, -0.3f * side}, Ease::CubicOut)));

    // The texts are set off between the icon's crouch and its leap, and the bonus once the leap is
    // over.
    packIcon->run(sequence(delay(0.2f), scaleTo(0.3f * t, 1.1f, Ease::CubicIn),
                           scaleTo(0.266f * t, 0.9f, Ease::CubicOut), scaleTo(0.2f * t, 0.8f, Ease::CubicOut),
                           moveTo(0.3f * t, centre() - Vec2{0, 0.25f * side}, Ease::CubicOut),
                           call([this] { showText(); }),
                           moveTo(0.2f * t, centre() + Vec2{0, side / 2 + 0.35f * packIcon->height()}, Ease::ExpoIn),
                           call([this] { runBonus(); })));

    // The stencil is a separate node that the badge's actions do not move, so its scale and
    // position are copied over on every step.
    badge->run(tween(2 * t, 0, 1, [this](float) {
        badgeStencil->setScale(badge->scale());
        badgeStencil->setPosition(badge->position());
    }));
    run(after(0.15f * t, [this] { runLines_2(); }));
}

/// The bonus rises into the badge and rides with it. Where none was paid, the pack's icon comes round again.
void MainCategoryFinishedView::runBonus() {
    // The icon's own sequence makes this call as its last step, so no movement of the icon is left
    // to compete with the chase below.
    Node* rider = packIcon;
    if (bonusBox) {
        packIcon->removeFromParent();
        rider = bonusBox;
    } else {
        packIcon->setScale(kShownIconScale);
    }
    rider->setY(height() / 2 - badge->height());
    rider->setVisible(true);
    // Closes a share of the remaining distance to wherever the badge is now, so the rider follows
    // a badge that still moves. With 100 to go, a share of 0.5 leaves 50; a share of 1 at the end
    // puts it exactly on the badge.
    const auto chase = [this, rider](float share) { rider->setY(Math::lerp(rider->y(), badge->y(), share)); };
    rider->run(tween(5.5f * timeUnit, 0, 1, chase, Ease::CubicOut));
}

void MainCategoryFinishedView::showText() {
    // The headline is placed first, since the message's position is derived from it.
    headline->setY(badge->y() - badge->height() / 2);
    headline->setScale(0.6f);
    // A headline's height away, the message's capitals touch the headline's descenders; a little more air parts them.
    message->setY(headline->y() - kMessageGap * headline->height());
    message->setScale(0.5f);
    headline->run(together(fadeIn(0.5f * timeUnit), popIn()));
    message->run(together(fadeIn(0.5f * timeUnit), popIn(messagePeak)));
    prepareForNextPack();
}

// Overshoots to the peak, dips to 0.95 and settles at 1, in 1.3 timeUnits. The peak coincides with
// the end of the fade-in that showText runs beside it.
Action MainCategoryFinishedView::popIn(float peak) {
    return sequence(scaleTo(0.5f * timeUnit, peak, Ease::SineIn), scaleTo(0.4f * timeUnit, 0.95f, Ease::SineOut),
                    scaleTo(0.4f * timeUnit, 1, Ease::SineOut));
}
