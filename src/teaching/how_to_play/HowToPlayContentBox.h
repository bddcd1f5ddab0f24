#pragma once

#include "engine/ui/Layout.h"
#include "menus/side_menu/MenuBox.h"

class HowToPlay;

/// The body of the how-to-play dialog, filled by its page view.
class HowToPlayContentBox : public engine::Layout, public MenuBox {
public:
    static HowToPlayContentBox* create(engine::Size size) { return engine::make<HowToPlayContentBox>(size); }
    bool init(engine::Size size);

    bool onBackPressed() override;
    void updateLabels() override;
    void onEnterMenuPage() override;

    HowToPlay* howToPlay = nullptr;
};
