#pragma once

#include "scenes/dialogs/SlidingPanel.h"

class HowToPlayContentBox;

/// The dialog that explains the game in six pages. The sheets of the cross and the check mark are loaded only while
/// it is up.
class HowToPlayView : public SlidingPanel {
public:
    static HowToPlayView* create(CommonScene* screen, engine::Size size) {
        return engine::make<HowToPlayView>(screen, size);
    }
    bool init(CommonScene* screen, engine::Size size);

    HowToPlayContentBox* contentBox = nullptr;

protected:
    void onRemoved() override;
};
