#pragma once

#include "menus/side_menu/MenuPage.h"

class HelpCenter;

/// The help page: the help centre of the selected language.
class HelpCenterContentBox : public MenuPage {
public:
    static HelpCenterContentBox* create(engine::Size size) { return engine::make<HelpCenterContentBox>(size); }
    bool init(engine::Size size);

    /// A title row's share of the page's height.
    static float calculateAccordionTitleHeight() { return 0.14f; }

    bool isAnimRunning() override;
    /// Starts afresh, at the list of sections.
    void updateLabels() override;
    bool onBackPressed() override;

protected:
    /// Rows that don't fit the page are out of sight, and take no touches.
    bool confinesTouches() const override { return true; }

private:
    void createCenter();

    float titleHeight = 0;
    HelpCenter* center = nullptr;
};
