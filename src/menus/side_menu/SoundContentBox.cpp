/*
 * Shows the sound effects switch and applies a change only after its knob has slid across. A press
 * on the knob, or a call from the menu, goes through toggleSound, which slides first, then asks
 * SoundManager to update, and finally tells the mute callback. A failed update sends the knob
 * back, and the busy flag blocks further toggles until either path ends.
 */
#include "menus/side_menu/SoundContentBox.h"

#include "core/ConfigManager.h"
#include "core/Language.h"
#include "core/PressFeedback.h"
#include "core/SoundManager.h"
#include "core/Typography.h"
#include "core/UIHelper.h"

using namespace engine;

namespace {

constexpr float kSlideTime = 0.25f;
constexpr float kSqueezeTime = 0.05f;

constexpr Vec2 knobAnchor(bool soundOn) {
    return soundOn ? anchor::kLeft : anchor::kRight;
}

} // namespace

bool SoundContentBox::init(Size size, float margin, FocusGrid& grid) {
    initPage(size);

    textLabel =
        makeLabel(Language::getLabel(Text::kSoundEffects), boldFont(50), ConfigManager::primary_color, anchor::kTop);
    fitCentred(textLabel, {width() - 2 * margin, 0});
    textLabel->setPosition({width() / 2, height() - 3 * margin});

    Node* soundSwitch = createSwitch();
    soundSwitch->setPosition({width() / 2, textLabel->y() - textLabel->height() - 2 * margin});

    for (Node* node : std::initializer_list<Node*>{textLabel, soundSwitch}) {
        node->setOpacity(0);
        addChild(node);
        grid.push_back({node});
    }
    return true;
}

Node* SoundContentBox::createSwitch() {
    ImageView* border = ImageView::create(sheetFrame("ui_switch_border.png"));
    greenBackground = ImageView::create(sheetFrame("bg_green.png"));
    redBackground = ImageView::create(sheetFrame("bg_red.png"));

    Layout* soundSwitch = Layout::create(border->size());
    soundSwitch->setTag(0);
    soundSwitch->setAnchor(anchor::kTop);
    // Lets the zero opacity that init sets hide the whole switch.
    soundSwitch->setCascadeOpacity(true);
    for (ImageView* layer : {border, greenBackground, redBackground}) {
        layer->setPosition(soundSwitch->centre());
        soundSwitch->addChild(layer);
    }

    const bool soundOn = SoundManager::isEnabled();
    (soundOn ? redBackground : greenBackground)->setOpacity(0);
    const Picture pressed = sheetFrame("knob_down.png");
    knob = Button::create(sheetFrame("knob_up.png"), pressed, pressed);
    knob->setAnchor(knobAnchor(soundOn));
    knob->setPosition({knobRestX(soundOn), 0.575f * knob->height()});
    const auto toggle = [this] { toggleSound(true); };
    setClickAction(knob, toggle, kUnscaled);
    soundSwitch->addChild(knob);
    return soundSwitch;
}

// With a background 200 wide centred at x 110, the knob's left edge rests at 8 when on, and its
// right edge at 206 when off.
float SoundContentBox::knobRestX(bool soundOn) const {
    return soundOn ? 0.04f * greenBackground->width() : greenBackground->x() + 0.48f * greenBackground->width();
}

void SoundContentBox::toggleSound(bool persist) {
    if (std::exchange(busy, true))
        return;
    // isEnabled still gives the old state here, so its negation is the target.
    slideKnob(!SoundManager::isEnabled(), [this, persist] {
        if (!SoundManager::updateMuted(persist)) {
            // The switch goes back to what is stored, which is what the next launch will find.
            slideKnob(SoundManager::isEnabled(), [this] { busy = false; });
            return;
        }
        if (muteCallback)
            muteCallback(SoundManager::isEnabled());
        // Cleared after the callback, so a toggle made from within it is ignored.
        busy = false;
    });
}

void SoundContentBox::slideKnob(bool soundOn, const std::function<void()>& arrive) {
    greenBackground->run(fadeTo(kSlideTime, soundOn ? 255 : 0));
    redBackground->run(fadeTo(kSlideTime, soundOn ? 0 : 255));
    // The target x belongs to the new anchor, so the anchor changes before the move.
    UIHelper::changeAnchorPoint(knob, knobAnchor(soundOn));
    // The knob stops at 0.25 s, while the scaling sequence runs for 0.2 + 0.05 + 0.05 = 0.3 s, so
    // arrive is called 0.05 s after the stop.
    knob->run(together(moveTo(kSlideTime, {knobRestX(soundOn), knob->y()}), scaleTo(kSqueezeTime, Vec2{1, 0.9f}),
                       sequence(delay(kSlideTime - kSqueezeTime), scaleTo(kSqueezeTime, 1.f),
                                scaleTo(kSqueezeTime, 1.f, Ease::QuintIn), call(arrive))));
}

void SoundContentBox::updateLabels() {
    textLabel->setText(Language::getLabel(Text::kSoundEffects));
}
