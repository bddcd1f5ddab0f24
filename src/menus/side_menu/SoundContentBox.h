#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "menus/side_menu/MenuPage.h"
#include "menus/side_menu/MenuRow.h"

/// The sound page: a switch whose knob rests at the left on green while the effects are on, and at the right on red
/// while they are off.
class SoundContentBox : public MenuPage {
public:
    static SoundContentBox* create(engine::Size size, float margin, FocusGrid& grid) {
        return engine::make<SoundContentBox>(size, margin, grid);
    }
    bool init(engine::Size size, float margin, FocusGrid& grid);

    /// Ignored while the knob moves. The sound is switched when it has arrived, or the knob goes back when the switch
    /// could not be stored.
    void toggleSound(bool persist);
    /// It is told whether the sound is now on.
    void setMuteCallback(std::function<void(bool)> callback) { muteCallback = std::move(callback); }

    void updateLabels() override;

private:
    engine::Node* createSwitch();
    /// The place of the knob's outer edge.
    float knobRestX(bool soundOn) const;
    /// Moves the knob and fades the backgrounds to show `soundOn`, and then calls `arrive`.
    void slideKnob(bool soundOn, const std::function<void()>& arrive);

    bool busy = false;
    engine::Label* textLabel = nullptr;
    engine::ImageView* greenBackground = nullptr;
    engine::ImageView* redBackground = nullptr;
    engine::Button* knob = nullptr;
    std::function<void(bool)> muteCallback;
};
