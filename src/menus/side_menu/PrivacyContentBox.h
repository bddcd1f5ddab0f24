#pragma once

#include "engine/render/Clip.h"
#include "engine/ui/Button.h"
#include "menus/side_menu/MenuPage.h"
#include "menus/side_menu/MenuRow.h"

class CommonScene;

/// The privacy page: a button that opens the privacy policy, and one for the privacy settings.
class PrivacyContentBox : public MenuPage {
public:
    static PrivacyContentBox* create(CommonScene* /*screen*/, engine::Size size, float margin, FocusGrid& grid) {
        return engine::make<PrivacyContentBox>(size, margin, grid);
    }
    bool init(engine::Size size, float margin, FocusGrid& grid);

    static engine::Label* createLabel(const std::string& text);

    bool isAnimRunning() override { return hasActions(); }
    void updateLabels() override;

private:
    /// Each press runs `action`, if there is one, and pauses input for a moment.
    engine::Button* addButton(engine::Label* label, float top, const std::function<void()>& action);

    engine::Button* policyButton = nullptr;
    engine::Button* secondButton = nullptr;
    engine::Clip* clip = nullptr;
    engine::Label* policyLabel = nullptr;
    engine::Label* secondLabel = nullptr;
};
