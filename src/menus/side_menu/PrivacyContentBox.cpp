/*
 * Lays out two stacked buttons inside a clip and registers each as its own row of the card's grid,
 * so that they can slide in when the card opens. Both come from addButton, which also wires the
 * press: input goes off, the action runs, and a timer on the button turns input on again.
 */
#include "menus/side_menu/PrivacyContentBox.h"

#include "core/ConfigManager.h"
#include "core/Language.h"
#include "core/PressFeedback.h"
#include "core/Typography.h"
#include "engine/scene/Input.h"
#include "engine/system/Host.h"
#include "platform/SDK.h"

using namespace engine;

namespace {

constexpr float kInputPause = 0.5f;

} // namespace

bool PrivacyContentBox::init(Size size, float margin, FocusGrid& grid) {
    initPage(size);
    clip = Clip::createRect(Rect::of(size));
    addChild(clip);

    policyLabel = createLabel(Language::getLabel(Text::kPrivacyPolicy));
    policyButton = addButton(policyLabel, height(), [] { host().openUrl(SDK::getPrivacyUrl()); });
    secondLabel = createLabel(Language::getLabel(Text::kPrivacySettings));
    // Buttons are placed by their top edge: on a page 500 high, with buttons 100 high and margin
    // 20, the tops lie at 500 and 380.
    secondButton = addButton(secondLabel, policyButton->y() - policyButton->height() - margin, {});
    grid.push_back({policyButton});
    grid.push_back({secondButton});
    return true;
}

Label* PrivacyContentBox::createLabel(const std::string& text) {
    Label* label = makeLabel(text, boldFont(45));
    label->setTag(0);
    return label;
}

Button* PrivacyContentBox::addButton(Label* label, float top, const std::function<void()>& action) {
    Button* button = Button::create(sheetFrame("btn_oval.png"), sheetFrame("btn_oval_down.png"));
    button->setSliced(true);
    button->setSize({0.8f * width(), button->height()});
    button->setColor(ConfigManager::secondary_color);
    button->setCascadeOpacity(true);
    // Starts transparent, and the label with it through the cascade.
    button->setOpacity(0);
    button->setAnchor(anchor::kTop);
    button->setPosition({width() / 2, top});
    clip->addChild(button);

    // Keeps the label off the button's ends: a button 640 wide and 100 high leaves it 540.
    fitCentred(label, {button->width() - button->height(), 0});
    label->setPosition(button->centre());
    button->addChild(label);

    const auto press = [button, action] {
        input().setEnabled(false);
        if (action)
            action();
        button->run(after(kInputPause, [] { input().setEnabled(true); }));
    };
    setClickAction(button, press, kUnscaled);
    return button;
}

void PrivacyContentBox::updateLabels() {
    policyLabel->setText(Language::getLabel(Text::kPrivacyPolicy));
    secondLabel->setText(Language::getLabel(Text::kPrivacySettings));
}
