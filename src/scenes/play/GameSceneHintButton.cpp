/*
 * Builds the hint buttons from one shared picture, whose size also gives the footer its measure,
 * with a shrinking title on the right and a picture of the price on the left.
 */
#include "scenes/play/GameScene.h"

#include "core/ConfigManager.h"
#include "core/Typography.h"
#include "engine/render/Pictures.h"

using namespace engine;

namespace {

constexpr const char* kHintButtonFrame = "btn_reveal.png";

} // namespace

Size GameScene::calculateFooterSize() {
    return pictures().findFrame(kHintButtonFrame).size();
}

Button* GameScene::createRevealBtn(const std::string& label, unsigned cost, Size /*ignored*/) {
    Button* button = Button::create(sheetFrame(kHintButtonFrame));
    button->setCascadeOpacity(true);
    const Size size = button->size();

    button->setTitleFont(boldFont(30));
    button->setTitleText(label);
    button->setTitleColor(ConfigManager::fail_bg_color);
    Label* title = button->titleLabel();
    title->setAnchor(anchor::kLeft);
    title->setAlignment(HAlign::Left, VAlign::Centre);
    // The title starts at 0.32 of the width and may fill 0.6 of it, so it ends at 0.92; a longer
    // translation shrinks instead of running out.
    title->setBox({size.width * 0.6f, size.height * 0.8f});
    title->setShrinkToFit(true);
    title->setX(size.width * 0.32f);

    // The price is a picture, not text: a cost of 7 asks for coin_cost_7.png, so a new price in
    // `priceOf` needs a picture of that name.
    ImageView* price = ImageView::create(sheetFrame("coin_cost_" + std::to_string(cost) + ".png"));
    price->setAnchor(anchor::kBottom);
    price->setPosition(size.at(0.155f, 0.24f));
    button->addChild(price);
    return button;
}
