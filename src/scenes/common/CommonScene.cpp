/*
 * Builds the parts that screens have in common and runs the chores that go on while a screen is
 * up. init makes the screen the current one in SDK and routes the back key; onEnter starts
 * observing videos and payments and sets timers that adopt waits, retry saves and show notices. A
 * screen calls createContentLayout before createProgressPanel, because the panel goes into
 * contentLayout and the button listeners then read the panel's state. The child views are held in
 * weak pointers, which double as the test of whether a view is up.
 */
#include "scenes/common/CommonScene.h"

#include "core/AnimationManager.h"
#include "core/ConfigManager.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/PressFeedback.h"
#include "core/SaveRetry.h"
#include "core/SoundManager.h"
#include "core/UIHelper.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "menus/side_menu/MainMenu.h"
#include "platform/IAP_Node.h"
#include "platform/RewardVideoNode.h"
#include "platform/SDK.h"
#include "scenes/backgrounds/DynamicBackground.h"
#include "scenes/common/BackNavigator.h"
#include "scenes/dialogs/Toast.h"
#include "scenes/play/GameScene.h"
#include "scenes/store/StoreView.h"
#include "scenes/top_panel/CoinView.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"
#include "teaching/how_to_play/HowToPlayView.h"
#include "teaching/tutorial/TutorialView.h"

using namespace engine;

namespace {

constexpr int kPlayButtonZ = 10;
constexpr int kStoreZ = 101;
constexpr int kHowToPlayZ = 102;
constexpr int kToastZ = 500;

constexpr float kAdoptionInterval = 0.1f;
constexpr float kNoticeInterval = 0.1f;
constexpr float kSaveRetryInterval = 1;
constexpr int kCloseIconFrames = 20;
constexpr const char* kMenuSheet = "settings.plist";

} // namespace

bool CommonScene::init() {
    ColorLayer::init(ConfigManager::game_bg_color, visibleSize());
    SDK::common_scene = this;
    // Read by setMenuBtn and menuBtnRestY, so it has to be set before the menu button is placed.
    footerSize = GameScene::calculateFooterSize();
    listenToKeys([this](Key key) {
        if (key == Key::Back || key == Key::Backspace)
            onBackPressed();
    });
    return true;
}

void CommonScene::onEnter() {
    ColorLayer::onEnter();
    notifications().observe(RewardVideoNode::kFinished, this, [this](Node* sender) { onVideoReward(sender); });
    notifications().observe(IAP_Node::kFinished, this, [this](Node* sender) { onIapCallback(sender); });
    startTimer("unattended waits", kAdoptionInterval, [this] { adoptUnattendedWaits(); });
    // Which also tells Java, at launch, of the purchases that a kill left untold.
    SaveRetry::afterSettingsStored = IAP_Node::confirmStoredCredits;
    startTimer("saves", kSaveRetryInterval, [] { SaveRetry::retry(); });
    startTimer("notices", kNoticeInterval, [this] {
        // Runs before showNextNotice, so that a notice it adds can be shown in the same tick.
        SaveRetry::tellFailures(kNoticeInterval);
        showNextNotice();
    });
}

void CommonScene::onExit() {
    notifications().stopObserving(IAP_Node::kFinished, this);
    notifications().stopObserving(RewardVideoNode::kFinished, this);
    ColorLayer::onExit();
}

void CommonScene::onRemoved() {
    // The next screen's init may already have put itself here before this one is removed, and its
    // pointer must stay.
    if (SDK::common_scene == this)
        SDK::common_scene = nullptr;
    ColorLayer::onRemoved();
}

bool CommonScene::navigateOverlayBack() {
    if (backStack.empty())
        return false;
    // An overlay may keep its entry until its closing animation has ended, as CardDialog does. A
    // second press then reaches the same overlay, which ignores it, and still counts as handled.
    backStack.back()->navigateBack();
    return true;
}

void CommonScene::createContentLayout(int z) {
    dynamicBackground = DynamicBackground::create("");
    addChild(dynamicBackground);

    contentLayout = Layout::create(size());
    contentLayout->setAnchor(anchor::kCentre);
    contentLayout->setPosition(centre());
    contentLayout->setCascadeOpacity(true);
    addChild(contentLayout, z);
}

void CommonScene::createProgressPanel(std::unique_ptr<TopPanelGameProgressState> state, int z) {
    topPanel = TopPanel::create();
    topPanel->setSize(TopPanelGameProgressState::calculatePanelSize());
    topPanel->setPosition(size().at(0.5f, 1));
    topPanel->setState(std::move(state));
    topPanel->setUI();
    contentLayout->addChild(topPanel, z);
    // Not null here, since the state handed over above is of the type that progressState() looks
    // for. The listeners below depend on it as well.
    progressState()->indicateVideoButton(topPanel);

    setPlusButtonListener();
    setHowToPlayButtonListener();
    setRewardedVideoButtonListener();
}

// A ninth of the visible height: 1800 gives 200. The menu button's height and the slide of the
// how-to-play view are derived from it too.
float CommonScene::bannerHeight() {
    return visibleSize().height / 9;
}

void CommonScene::setPlayBtn(Node* parent) {
    playBtn = Button::create(sheetFrame("btn_play_up.png"));
    playBtn->setCascadeOpacity(true);
    playBtn->setSize({width() / 2, width() / 5});
    playBtn->setPosition(centre());
    (parent ? parent : this)->addChild(playBtn, kPlayButtonZ);

    playIcon = ImageView::create(sheetFrame("ic_play.png"));
    playIcon->setPosition(playBtn->centre());
    playBtn->addChild(playIcon);
}

void CommonScene::setMenuBtn() {
    menuBtn = Button::create(sheetFrame("btn_oval.png"));
    menuBtn->setCascadeOpacity(true);
    // The last of the footer's five evenly spaced slots: two round buttons around three hint buttons.
    const float gap = (width() - 2 * menuBtn->width() - 3 * footerSize.width) / 6;
    // Five slots leave six gaps, counting those at the screen's edges. With a width of 1080, round
    // buttons of 120 and hint buttons of 200, the gap is (1080 - 240 - 600) / 6 = 40 and the
    // centre lies at 1080 - 40 - 60 = 980.
    menuBtn->setPosition({width() - gap - menuBtn->width() / 2, menuBtnRestY()});
    addChild(menuBtn);

    closeIconFrames.clear();
    AnimationManager::getAnim("ic_close%04d.png", kCloseIconFrames, closeIconFrames);
    // front() on an empty list is undefined, so without frames the icon starts from a blank
    // picture.
    closeIcon = Sprite::create(closeIconFrames.empty() ? Picture{} : closeIconFrames.front());
    closeIcon->setCascadeOpacity(true);
    closeIcon->setPosition(menuBtn->centre());
    menuBtn->addChild(closeIcon);
}

// The middle of the footer row, above the banner. With a safe-area delta of 0, hint buttons 200
// high, a coefficient of 1.5 and a banner of 200, the row is 300 high and the result is 150 + 200
// = 350.
float CommonScene::menuBtnRestY() const {
    const float row = ConfigManager::deltaSafeHeight() + footerSize.height * GameScene::calculateFooterCoef();
    return row / 2 + bannerHeight();
}

void CommonScene::handleMenuBtnStates(TouchPhase phase) const {
    // A menu in transition scales the icon itself, and a press would leave it at the wrong size.
    if (!mainMenu)
        showPress(menuBtn, phase);
    else if (!mainMenu->isInTransition())
        showPress(closeIcon, phase, {mainMenu->getCloseIconScale(true), mainMenu->getCloseIconScale(false)});
}

void CommonScene::openMenu(LocaleAware* screen) {
    SoundManager::sfx(sound::kClick);
    if (mainMenu) {
        // A press during the opening or closing animation makes the click sound and does nothing
        // else.
        if (!mainMenu->isAtRest())
            return;
        // The counterpart of addSheet below: each opening adds the sheet and each closing drops
        // it.
        pictures().removeSheet(kMenuSheet);
        // clearMenu is virtual, so a screen that overrides it gets its own version called when the
        // menu has closed.
        mainMenu->closeMenu(contentLayout, [this] { clearMenu(); });
    } else if (!childNamed(UIHelper::kBlurName)) {
        pictures().addSheet(kMenuSheet, "settings.png");
        mainMenu = MainMenu::create(closeIcon, closeIconFrames, screen);
        mainMenu->setVisible(false);
        contentLayout->addChild(mainMenu, MainMenu::kZ);
        mainMenu->openMenu(contentLayout);
    }
}

void CommonScene::clearMenu() {
    if (Node* disc = contentLayout->childNamed(MainMenu::kDiscName))
        disc->removeFromParent();
    if (mainMenu)
        mainMenu->removeFromParent();
    // Input comes back on even when there was neither a disc nor a menu to remove.
    input().setEnabled(true);
}

// Null without a panel or with another kind of state. The button listeners and setLogoScaled use
// the result unchecked, so they need a progress panel first.
TopPanelGameProgressState* CommonScene::progressState() const {
    return topPanel ? dynamic_cast<TopPanelGameProgressState*>(topPanel->getState()) : nullptr;
}

void CommonScene::setPlusButtonListener() {
    setClickAction(
        topPanel->coinView->plusButton, [this] { openStoreView(); }, kUnscaled);
}

void CommonScene::setHowToPlayButtonListener() {
    Button* help = progressState()->helpButton;
    help->setColor(kWhite);
    const auto open = [this] {
        // Off before the view is created, so that a second tap cannot open another one. Nothing in
        // this method switches it on again.
        input().setEnabled(false);
        openHowToPlayView();
    };
    setClickAction(help, open, kUnscaled);
}

void CommonScene::openStoreView() {
    if (!SDK::isConnected()) {
        showToast(Language::getLabel(Text::kNoConnection));
        return;
    }
    if (storeView)
        return;
    // Only after both early returns, which would otherwise leave the screen without input.
    input().setEnabled(false);
    storeView = StoreView::create(this, {calculateStoreViewSize() * width(), 0.6f * height()});
    addChild(storeView, kStoreZ);
    storeView->open();
}

float CommonScene::calculateStoreViewSize() const {
    return 0.8f;
}

void CommonScene::openHowToPlayView() {
    const Size share = calculateHowToPlaySize();
    HowToPlayView* view = HowToPlayView::create(this, {width() * share.width, height() * share.height});
    addChild(view, kHowToPlayZ);
    // A quarter of the banner's height, so 50 on a screen 1800 high.
    view->slideIn(bannerHeight() / 4);
}

Size CommonScene::calculateHowToPlaySize() const {
    return UIHelper::isScreen4over3(size()) ? Size{0.75f, 0.9f} : Size{0.8f, 0.7f};
}

Toast* CommonScene::showToast(const std::string& text) {
    // The toast's backdrop is a picture of the screen. Particles and an older toast go first, or
    // they would be caught in it.
    emitter.clearParticles();
    if (Node* old = childNamed(Toast::kName))
        old->removeFromParent();
    Toast* toast = Toast::create(this);
    addChild(toast, kToastZ);
    toast->show(text);
    return toast;
}

void CommonScene::showNextNotice() {
    // takeWithdrawal stands first in the condition, so it is called on every tick, whether or not
    // a notice is up. noticeToast is set only for notices, so a withdrawal leaves other toasts
    // alone.
    if (Notices::takeWithdrawal() && noticeToast)
        noticeToast->withdraw();
    // Before the texts are read there is nothing to say it in; the notice waits for the next screen.
    if (!showsNotices || Notices::empty() || childNamed(Toast::kName) || Language::map.empty())
        return;
    // Taken only once it can be shown. showToast replaces whatever toast is up, so taking it
    // earlier would cut that one short.
    if (const std::optional<Notices::Notice> notice = Notices::take())
        noticeToast = showToast(Notices::text(*notice));
}

void CommonScene::removeTutorial() {
    if (!tutorial)
        return;
    // While the tutorial still exists: removing it from its parent may destroy it.
    tutorial->putBackAll();
    tutorial->removeFromParent();
}

void CommonScene::setBackground(const std::string& file) {
    ImageView* picture = ImageView::create(imageFile(file));
    picture->setAnchor(anchor::kBottomLeft);
    picture->setSize(size());
    addChild(picture);
}

std::string CommonScene::usableLogo(const std::string& name) {
    return !name.empty() && !files().fullPath(name).empty() ? name : "logo_en.png";
}

void CommonScene::setLogoScaled() const {
    ImageView* logo = ImageView::create(imageFile(usableLogo(ConfigManager::locale.logo)));
    logo->setScale(0.6f * progressState()->calculateCenterHeight(topPanel) / logo->height());
    // The height rules unless the logo gets wider than half the screen; then it shrinks to 40% of
    // the width. A logo of 600 by 300 in a centre 200 high gets 0.6 * 200 / 300 = 0.4 and is 240
    // wide. On a screen 400 wide that exceeds 200, so the scale becomes 0.4 * 400 / 600, about
    // 0.27, and the logo 160 wide.
    if (logo->scaledSize().width > width() / 2)
        logo->setScale(0.4f * width() / logo->width());
    topPanel->setBodyPart(logo);
}
