/*
 * Plays the celebration of a finished level from start to the final callback. Rings and spikes
 * open it, then two discs spiral out and back while update drags their trails behind them. The end
 * of the white disc's spiral sets off the burst and the texts, and the subtitle's sequence reports
 * the next level and then clears everything away. The view keeps raw pointers to its discs, logo
 * and labels between these steps, so their order matters: the trails must exist before updates
 * start, and the logo before the burst and the texts.
 */
#include "scenes/celebrations/SubCategoryFinishedView.h"

#include "core/ConfigManager.h"
#include "core/Language.h"
#include "core/Math.h"
#include "core/SoundManager.h"
#include "core/Typography.h"
#include "engine/render/Shape.h"
#include "engine/scene/Stage.h"
#include "scenes/celebrations/Burst.h"

using namespace engine;
using norra::Math;

namespace {

constexpr Color kGold{247, 189, 67};
constexpr float kSpiralTime = 1.5f;
constexpr float kReadingTime = 0.5f;
constexpr int kTrailCount = 4;
constexpr float kTrailShrink = 0.9f;
/// A spike stretches to this many line lengths, stays so for a moment and shrinks towards its outer end.
constexpr float kSpikeStretch = 7.2f;
constexpr float kSpikeStretchTime = 0.16f;
constexpr float kSpikeHoldTime = 0.12f;
constexpr float kSpikeShrinkTime = 0.2f;
/// The share of its distance from the disc before it that a trail keeps in each step.
constexpr float kTrailLag = 0.7f;
// These serve as the sign of vertical offsets as well as naming a side.
constexpr float kAbove = 1;
constexpr float kBelow = -1;

struct SpiralPoint {
    float radius; ///< as a share of the widest
    float turned; ///< clockwise, in degrees
};

/// A disc shoots out, swings round and sinks back slowly. The points are evenly spaced in time.
constexpr SpiralPoint kSpiral[]{
    {0.0628f, 5.9f},  {0.209f, 8.4f},   {0.398f, 11.9f},  {0.553f, 16.9f},  {0.671f, 23.4f},  {0.758f, 31.4f},
    {0.823f, 40.9f},  {0.867f, 51.9f},  {0.902f, 64.2f},  {0.926f, 77.6f},  {0.947f, 91.8f},  {0.965f, 106.6f},
    {0.975f, 121.6f}, {0.982f, 136.2f}, {0.988f, 150.3f}, {0.993f, 163.9f}, {0.996f, 177.0f}, {0.998f, 189.6f},
    {0.999f, 201.7f}, {0.998f, 213.3f}, {0.996f, 224.5f}, {0.993f, 235.3f}, {0.989f, 245.7f}, {0.984f, 255.7f},
    {0.978f, 265.2f}, {0.971f, 274.2f}, {0.963f, 282.7f}, {0.954f, 290.7f}, {0.943f, 298.2f}, {0.929f, 305.2f},
    {0.913f, 311.8f}, {0.894f, 318.0f}, {0.874f, 323.7f}, {0.851f, 329.0f}, {0.825f, 333.8f}, {0.795f, 338.2f},
    {0.761f, 342.1f}, {0.721f, 345.6f}, {0.675f, 348.7f}, {0.619f, 351.4f}, {0.553f, 353.7f}, {0.468f, 355.6f},
    {0.363f, 357.0f}, {0.233f, 357.9f}, {0.113f, 360.0f}, {0.038f, 360.0f}, {0.004f, 360.0f}};

/// From the middle of `area` and back to it. The disc twitches towards `twitch` and sets out towards `heading`.
Action spiral(Size area, float twitch, float heading) {
    // The widest point lies at 0.4 of the area's width, so 400 from the middle when the width is
    // 1000.
    const auto at = [area](float radius, float degrees) {
        return area.centre() + Vec2::fromAngle(Math::toRadians(degrees)) * (0.4f * area.width * radius);
    };
    std::vector<Vec2> points{area.centre(), at(0.0139f, twitch)};
    // The table counts clockwise while angles here run anticlockwise, hence the subtraction. A
    // heading of 180 puts the first point at 174.1 degrees.
    for (const SpiralPoint& point : kSpiral)
        points.push_back(at(point.radius, heading - point.turned));
    points.push_back(area.centre());
    return splineThrough(kSpiralTime, std::move(points));
}

} // namespace

bool SubCategoryFinishedView::init() {
    Layout::init(visibleSize());
    setAnchor(anchor::kCentre);
    return true;
}

// With the durations as set, onNextLevel comes 0.05 + 1.5 + 0.14 + 0.7 = 2.39 seconds after the
// start, and onDisappeared another 0.5 + 0.7 seconds later.
void SubCategoryFinishedView::start(Color colour, const std::string& feedback, const std::function<void()>& onNextLevel,
                                    std::function<void(Node*)> onDisappeared, bool replay) {
    SoundManager::sfx(sound::kLevelFinished);
    // Must be set before makeSpike runs, which takes the spike's length from it.
    lineLength = 0.03f * width();
    this->feedback = feedback;
    this->onNextLevel = onNextLevel;
    this->onDisappeared = std::move(onDisappeared);
    this->replay = replay;

    whiteDisc = createDisc();
    addChild(whiteDisc);
    colourDisc = createDisc();
    colourDisc->setColor(colour);
    addChild(colourDisc);
    for (Ref<Shape>& line : lines)
        line = makeSpike();
    animStep_2();
}

ImageView* SubCategoryFinishedView::createDisc() const {
    return placeImage("dot.png", centre(), 1.5f);
}

Shape* SubCategoryFinishedView::makeSpike() const {
    Shape* spike = Shape::create();
    spike->addLine({}, {lineLength, 0}, 5 * stage().contentScale(), kWhite);
    spike->setSize({lineLength, 1});
    // The anchor is the outer end, so stretching extends the spike back towards the centre and
    // shrinking draws it outwards.
    spike->setAnchor(anchor::kBottomRight);
    return spike;
}

void SubCategoryFinishedView::animStep_2() {
    animateCircle(whiteDisc->size() * 1.8f, duration);
    animateLines();
    run(after(0.05f, [this] { animStep_4(); }));
}

void SubCategoryFinishedView::animateCircle(Size size, float seconds) {
    Shape* ring = Shape::create();
    ring->addRing({}, size.width, 3 * stage().contentScale(), kGold);
    ring->setSize(size);
    ring->setPosition(centre());
    // The ring grows from half size to full size while it fades.
    ring->setScale(0.5f);
    addChild(ring);
    ring->run(together(fadeOut(seconds, Ease::QuintOut), scaleTo(seconds, 1, Ease::QuintOut)));
}

void SubCategoryFinishedView::animateLines() {
    // Rotation is clockwise and the direction of flight anticlockwise, so the two have opposite
    // signs. A rotation of -45 sends the first spike up and to the right, and steps of 90 give the
    // other diagonals.
    float rotation = -45;
    for (const Ref<Shape>& line : lines) {
        animateLine(line, Math::toRadians(-rotation), rotation);
        rotation += 90;
    }
}

void SubCategoryFinishedView::animateLine(Node* line, float radians, float rotation) {
    const Vec2 step = Vec2::fromAngle(radians) * lineLength;
    line->setPosition(centre() + step * 5);
    line->setRotation(rotation);
    addChild(line);
    // The flight from 5 to 15 line lengths takes 0.3 seconds and runs beside the scaling, which
    // takes 0.16 + 0.12 + 0.2 = 0.48. The spike has therefore nearly arrived when its shrinking
    // begins at 0.28.
    line->run(moveTo(0.3f, centre() + step * 15));
    // The shrink waits for the stretch to end: started beside it, it would take over half way and the spike would
    // never reach its full 7.2 line lengths.
    line->run(sequence(scaleTo(kSpikeStretchTime, Vec2{kSpikeStretch, 1}), delay(kSpikeHoldTime),
                       scaleTo(kSpikeShrinkTime, Vec2{0, 1}), removeSelf()));
}

void SubCategoryFinishedView::animStep_4() {
    rotateDisc_2();
    rotateDisc_1();
    // Comes last because update reads the first trail of both sets, which must not be empty.
    startUpdates();
}

void SubCategoryFinishedView::rotateDisc_1() {
    createTrailers(whiteTrails, whiteDisc);
    // Both spirals last kSpiralTime, so the white disc alone reports the end. The opposite
    // headings, 180 and 0, keep the discs on opposite sides of the centre.
    whiteDisc->run(sequence(spiral(size(), 162.3f, 180), call([this] { end(); })));
}

void SubCategoryFinishedView::rotateDisc_2() {
    createTrailers(colourTrails, colourDisc);
    colourDisc->run(spiral(size(), 180, 0));
}

void SubCategoryFinishedView::createTrailers(Trails& trails, const Node* disc) {
    float scale = 1;
    for (int i = 0; i < kTrailCount; ++i) {
        ImageView* trail = trails.emplace_back(createDisc());
        // Replaces the scale from createDisc, giving 0.9, 0.81, 0.729 and about 0.656 from the
        // first trail to the last.
        trail->setScale(scale *= kTrailShrink);
        trail->setColor(disc->color());
        addChild(trail);
    }
}

void SubCategoryFinishedView::update(float /*seconds*/) {
    animateTrails(colourTrails, colourDisc);
    animateTrails(whiteTrails, whiteDisc);
}

void SubCategoryFinishedView::animateTrails(const Trails& trails, const Node* disc) {
    // The first trail sits on the disc. The others are moved front to back, so each follows the
    // new place of the one before: a gap of 100 to it becomes 70.
    trails.front()->setPosition(disc->position());
    for (std::size_t i = 1; i < trails.size(); ++i)
        trails[i]->setPosition(Math::pointInLine(trails[i - 1]->position(), trails[i]->position(), kTrailLag));
}

void SubCategoryFinishedView::end() {
    // Made before the steps below, which take their sizes and positions from it.
    logo = placeImage("logo_disc.png", centre(), 0);
    logo->setOpacity(0);
    addChild(logo, 100);
    logo->run(scaleTo(0.4f, 1, Ease::QuintOut));

    // Hidden rather than removed, since update goes on positioning the trails through these
    // pointers.
    for (const Trails& discs : {Trails{whiteDisc, colourDisc}, whiteTrails, colourTrails})
        for (ImageView* disc : discs)
            disc->setVisible(false);

    animateCircle(logo->size(), duration);
    throwParticles();
    run(after(0.2f * duration, [this] { setFeedback(); }));
}

void SubCategoryFinishedView::throwParticles() {
    shapes.clear();
    for (const char* frame : kBurstShapes) {
        particle(frame)->setColor(ConfigManager::level_complete_particle_color_b);
        particle(frame)->setColor(ConfigManager::level_complete_particle_color_a);
    }
    // Overrides the tint that the first shape was given in the loop.
    shapes.front()->setColor(kWhite);

    int z = kBurstZ;
    for (ImageView* shape : shapes) {
        addChild(shape, z++);
        // The flight takes 1.05 seconds, and the fade ends with it: 0.56 of waiting and 0.49 of
        // fading. The spin stops earlier, at 0.7, and goes either way with even odds.
        shape->run(together(moveTo(1.5f * duration, randomPos(), Ease::CubicOut),
                            rotateBy(duration, Math::randUnit() < 0.5f ? kBurstSpin : -kBurstSpin, Ease::SineOut),
                            sequence(delay(0.8f * duration), fadeOut(0.7f * duration))));
    }
}

ImageView* SubCategoryFinishedView::particle(const std::string& frame) {
    return shapes.emplace_back(placeImage(frame, logo->position(), Math::randomf(0.7f, 1)));
}

Vec2 SubCategoryFinishedView::randomPos() const {
    return centre() + scatter(2 * logo->width(), 0.5f);
}

void SubCategoryFinishedView::setFeedback() {
    const Action appear = fadeIn(duration, Ease::CubicOut);
    feedbackLabel = addText(feedback, 70, kAbove);
    feedbackLabel->run(together(appear, drift(kAbove)));

    subtitleLabel = addText(Language::getLabel(replay ? Text::kLevelSolvedAgain : Text::kLevelComplete), 60, kBelow);
    // The subtitle's sequence carries the story on: once the text is in place the next level is
    // announced, and half a second later the texts leave.
    subtitleLabel->run(
        sequence(together(appear, drift(kBelow)), call(onNextLevel), after(kReadingTime, [this] { disappear(); })));
}

Label* SubCategoryFinishedView::addText(const std::string& text, float fontSize, float side) {
    Label* label = makeLabel(text, boldFont(fontSize), kWhite, side == kAbove ? anchor::kBottom : anchor::kTop);
    // Passing the label's own height leaves the width as the limit that matters.
    fitCentred(label, {0.9f * width(), label->height()});
    // With a logo 200 high the text starts 110 from its middle, and drift then carries it about 67
    // further.
    label->setPosition(logo->position() + Vec2{0, side * 0.55f * logo->height()});
    label->setOpacity(0);
    addChild(label);
    return label;
}

Action SubCategoryFinishedView::drift(float side) const {
    return moveBy(duration, {0, side * logo->height() / 3}, Ease::CubicOut);
}

void SubCategoryFinishedView::disappear() {
    const Action vanish = fadeOut(duration, Ease::CubicOut);
    // The sides are swapped, so the texts return towards the middle by the distance they drifted
    // out.
    feedbackLabel->run(together(vanish, drift(kBelow)));
    subtitleLabel->run(together(vanish, drift(kAbove)));
    // The callback is the last step because it may remove the view. It receives the view itself,
    // and an empty one is skipped.
    logo->run(sequence(together(vanish, scaleTo(duration, 0.3f, Ease::CubicOut)), call([this] {
                           if (onDisappeared)
                               onDisappeared(this);
                       })));
}
