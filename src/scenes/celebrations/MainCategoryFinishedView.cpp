/*
 * Builds the parts of the celebration and lays them out, mostly hidden, at scale or opacity 0, for
 * the animations to bring in. init() stores the callbacks and creates the clip with its backdrop,
 * then the badge, the bonus and the texts. start() plays the sound and hands over to the opening.
 * The button is not part of init(): createButton() is called later, when the view gets ready for
 * the next pack.
 */
#include "scenes/celebrations/MainCategoryFinishedView.h"

#include "core/GameData.h"
#include "core/Language.h"
#include "core/SoundManager.h"
#include "core/StringUtil.h"
#include "core/Typography.h"
#include "core/UIHelper.h"
#include "engine/render/Clip.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "scenes/celebrations/Burst.h"
#include "scenes/play/GameScene.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kBadgeFrame = "r_rect_2.png";
// Within the clip the icons have to lie above the badge's plate, so their clip is one step higher.
constexpr int kBadgeZ = 9;
constexpr int kIconClipZ = 10;
constexpr int kPackIconZ = 11;

} // namespace

bool MainCategoryFinishedView::init(bool isLastPack, const std::function<void()>& onNextPack,
                                    std::function<void(Node*)> onDisappeared, TopPanel* topPanel,
                                    GameScene* gameScene) {
    Layout::init(visibleSize());
    setAnchor(anchor::kCentre);
    setCascadeOpacity(true);
    setTouchEnabled(true);
    // The parameters hide the members of the same name. The members are set before any part is
    // built, since createTexts() reads isLastPack.
    this->isLastPack = isLastPack;
    this->onNextPack = onNextPack;
    this->onDisappeared = std::move(onDisappeared);
    this->topPanel = topPanel;
    this->gameScene = gameScene;

    // The clip is inverted, so the curtain marks what is cut away: nothing at scale 0, and the
    // whole screen once it has grown to 1.
    curtain = createFlood({255, 0, 0});
    clip = Clip::create(curtain);
    clip->setInverted(true);
    addChild(clip);
    backdrop = createFlood(ConfigManager::game_bg_color);
    clip->addChild(backdrop);
    disc = placeImage("disc.png", centre(), 0, ConfigManager::primary_color);
    clip->addChild(disc);

    // Has to come before the bonus box, which takes its measures from the badge and is added to
    // iconClip.
    createBadge();
    // A replay, or a level that could not be stored, pays none.
    if (const int coins = gameScene->packBonusPaid; !isLastPack && coins > 0)
        createBonusBox(coins);
    createTexts();
    return true;
}

void MainCategoryFinishedView::start() {
    SoundManager::sfx(sound::kPackFinished);
    appear_1();
}

/// A dot that starts as nothing and covers the screen at scale 1.
Shape* MainCategoryFinishedView::createFlood(Color colour) const {
    Shape* flood = Shape::create();
    // The radius is half the screen's diagonal, so the dot reaches the corners: on a screen of 600
    // by 800 the centre is (300, 400) and the radius 500.
    flood->addDot({}, centre().length(), colour);
    flood->setPosition(centre());
    flood->setScale(0);
    return flood;
}

void MainCategoryFinishedView::createBadge() {
    ImageView* plate = placeImage(kBadgeFrame, {}, 1, ConfigManager::fail_bg_color);
    // The plate is centred on half its own size, so it exactly fills the layout that is created
    // with that size.
    plate->setPosition(plate->centre());
    badge = Layout::create(plate->size());
    badge->setAnchor(anchor::kCentre);
    badge->setPosition(centre());
    badge->setScale(0);
    badge->addChild(plate);
    clip->addChild(badge, kBadgeZ);

    // The stencil is a sprite of its own with the same frame as the plate. It keeps its full size
    // while the badge starts at scale 0, and has to be moved along when the badge moves.
    badgeStencil = Sprite::create(sheetFrame(kBadgeFrame));
    badgeStencil->setPosition(centre());
    iconClip = Clip::create(badgeStencil);
    iconClip->setAlphaThreshold(0.5f);
    clip->addChild(iconClip, kIconClipZ);

    packIcon = placeImage(GameData::getMainCategoryItem()->flag, badgeStencil->position(), 0);
    iconClip->addChild(packIcon, kPackIconZ);
}

// Puts the coin and the amount side by side with the caption beneath. The box ends at the amount's
// right edge: a coin 100 wide and an amount 150 wide put the amount at 120 and make the box 270
// wide.
void MainCategoryFinishedView::createBonusBox(int coins) {
    const float middle = badge->height() / 2;
    ImageView* coin = placeImage("coin.png", {0, middle});
    coin->setAnchor(anchor::kBottomLeft);

    Label* amount = makeLabel("x" + std::to_string(coins), boldFont(75), kWhite, anchor::kBottomLeft);
    amount->setPosition({1.2f * coin->width(), middle - 0.1f * amount->height()});

    bonusBox = Layout::create({amount->bounds().right(), badge->height()});
    bonusBox->setAnchor(anchor::kCentre);
    bonusBox->setX(width() / 2);
    bonusBox->setVisible(false);

    Label* caption = makeLabel(Language::getLabel(Text::kBonus), boldFont(60));
    caption->setWrapping(false);
    fitCentred(caption, {0.75f * badge->width(), caption->height()});
    caption->setPosition({bonusBox->width() / 2, amount->y() - amount->height() / 2});

    bonusBox->addChild(coin);
    bonusBox->addChild(amount);
    bonusBox->addChild(caption);
    iconClip->addChild(bonusBox);
}

void MainCategoryFinishedView::createTexts() {
    const std::string text = isLastPack ? Language::getLabel(Text::kAllPacksFinished)
                                        : StringUtil::fillPlaceholder(Language::getLabel(Text::kPackFinished),
                                                                      GameData::getMainCategoryItem()->label);
    headline = makeLabel(Language::getLabel(Text::kCongratulations), boldFont(55), kWhite, anchor::kTop);
    message = makeLabel(text, mediumFont(50), kWhite, anchor::kTop);
    // Has to be measured before setBox() wraps the text. On a screen 1000 wide, a message of 800
    // may swell to 1.225, which makes it 980 wide, and one of 600 gets the full 1.3. One of 2000
    // gets the minimum of 1.08: wrapped to 900 it swells to 972 and still fits.
    messagePeak = std::clamp(0.98f * width() / message->width(), 1.08f, kPopPeak);
    message->setAlignment(HAlign::Centre);
    message->setBox({0.9f * width(), 0});
    for (Label* label : {headline, message}) {
        label->setX(width() / 2);
        label->setOpacity(0);
        clip->addChild(label);
    }
}

void MainCategoryFinishedView::createButton() {
    button = Button::create(sheetFrame("btn_oval.png"), sheetFrame("btn_oval_down.png"));
    button->setSliced(true);
    button->setColor(ConfigManager::fail_bg_color);
    button->setAnchor(anchor::kTop);
    button->setTitleText(Language::getLabel(isLastPack ? Text::kBack : Text::kNextPack));
    button->setTitleColor(kWhite);
    button->setTitleFont(boldFont(50));
    // The size is computed from the title label, so the text and the font have to be set first.
    button->setSize(calculateBtnSize(button->titleLabel()));
    // A tablet needs the room for the rating panel.
    const float gap = button->height() * (UIHelper::isScreen4over3(size()) ? 0.35f : 1);
    // The button hangs from its top edge below the message, so the message must already have its
    // final text and wrapping.
    button->setPosition({width() / 2, message->y() - message->height() - gap});
    button->setScale(0);
    clip->addChild(button);
}

// The padding grows with the text height: a title of 300 by 60 gives a button of 378 by 120.
Size MainCategoryFinishedView::calculateBtnSize(const Label* title) {
    return {title->width() + 1.3f * title->height(), 2 * title->height()};
}
