/*
 * Builds the button with its count and icon, and runs the invitation in frames, not seconds: a
 * turn, a pause, then the next turn. Switching it off only clears a flag; the update then plays
 * the turn out and stops itself.
 */
#include "board/UndoButton.h"

#include "core/ConfigManager.h"
#include "core/Easing.h"
#include "core/Math.h"
#include "engine/render/Shape.h"
#include "engine/ui/ImageView.h"

using namespace engine;

namespace {

constexpr float kTitleSize = 32;
constexpr float kPauseFrames = 25;

/// White at both ends of a turn and red half way.
Color pulseColor(float progress) {
    // Progress must lie from 0 to 1, or the level wouldn't fit a byte. At 0.25 it is lerp(255, 0,
    // 0.5) = 127.5, cut to 127.
    const float level =
        progress < 0.5f ? norra::Math::lerp(255, 0, 2 * progress) : norra::Math::lerp(0, 255, 2 * progress - 1);
    return {255, static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(level)};
}

} // namespace

bool UndoButton::init() {
    Button::init(sheetFrame("btn_oval.png"));
    setCascadeOpacity(true);
    setAnchor(anchor::kBottomLeft);

    // The count stands across the oval's rim, so the oval bulges out behind it.
    const Vec2 countPlace = size().at(0.86f, 0.86f);
    Shape* bulge = Shape::create();
    bulge->addDot(countPlace, 0.21f * width(), kWhite);
    addPart(bulge);

    setTitleFont({.file = {}, .size = kTitleSize * ConfigManager::deviceScale});
    setTitleColor(ConfigManager::fail_bg_color);
    setTitleText("0");
    titleLabel()->setPosition(countPlace);

    icon = ImageView::create(sheetFrame("reload.png"));
    icon->setColor(ConfigManager::fail_bg_color);
    icon->setPosition(centre());
    addChild(icon);
    return true;
}

void UndoButton::revolve(bool on) {
    revolving = on;
    if (!on)
        return;
    // Resets both counters, so a call in mid-turn or mid-pause starts over too.
    frame = pauseFrame = 0;
    startUpdates();
}

void UndoButton::update(float /*seconds*/) {
    const float angle = Sine::easeOut(frame, startAngle, turnAngle, turnFrames);
    icon->setRotation(angle);
    // The angle runs towards -360, so the quotient is positive: -90 gives 0.25.
    setColor(pulseColor(angle / turnAngle));

    // Once past 35 the frame stays at 36 while the pause counts; the 26th such update resets both.
    if (frame <= turnFrames)
        ++frame;
    else if (!revolving)
        stopUpdates();
    else if (++pauseFrame > kPauseFrames)
        frame = pauseFrame = 0;
}
