/*
 * Builds the home screen, decides its first dialog and brings the screen up to date when the
 * player returns to it. init and showPacks both build through initScene, which holds input off
 * until determineDialog has chosen between tutorial, review request and daily reward. Filling the
 * top panel also selects the active pack in GameData. On entry the screen rebuilds for a changed
 * language, restores the level selection after play, or stays as it is.
 */
#include "menus/start/StartScene.h"

#include "core/GameData.h"
#include "core/PatientRead.h"
#include "core/PreloadManager.h"
#include "core/SqliteManager.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/system/Log.h"
#include "menus/levels/LevelView.h"
#include "platform/ObjCalls.h"
#include "platform/SDK.h"
#include "scenes/backgrounds/DynamicBackground.h"
#include "scenes/play/GameScene.h"
#include "scenes/top_panel/CoinView.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"
#include "teaching/tutorial/TutorialViewStartScene.h"

using namespace engine;

namespace {

constexpr int kTutorialZ = 21;
constexpr float kFadeInTime = 0.3f;
constexpr float kFirstDialogDelay = 0.2f;
constexpr float kReturnTime = 0.4f;
constexpr float kBackgroundOutTime = 0.2f;
constexpr float kBackgroundInTime = 0.1f;
/// Of the packs' read, while another program holds the save.
constexpr const char* kPacksReadTimer = "packs";

bool readPacks() {
    return SqliteManager::getMainList(GameData::mainListData);
}

} // namespace

Scene* StartScene::createScene() {
    return Scene::create(create());
}

bool StartScene::init() {
    if (!CommonScene::init())
        return false;
    // Copied before the screen is built, because determineDialog later reads open_reward_flag.
    dailyRewardManager.lastLogin = static_cast<std::int64_t>(PreloadManager::lastLogin);
    dailyRewardManager.days_in_a_row = PreloadManager::days_in_a_row;
    dailyRewardManager.open_reward_flag = PreloadManager::open_reward_flag;
    initScene(false);
    topPanel->startSparkle();
    return true;
}

void StartScene::initScene(bool animated) {
    input().setEnabled(false);
    if (GameData::mainListData.empty())
        logError("%s holds no packs", SqliteManager::kFileName);

    // The layout comes first, since the play button is placed in it.
    createContentLayout();
    createTopPanel();
    setPlayBtn();
    setMenuBtn();

    if (animated) {
        menuBtn->setOpacity(0);
        menuBtn->run(fadeIn(kFadeInTime, Ease::CubicOut));
        contentLayout->setOpacity(0);
    }
    // determineDialog runs after 0.3 s of fading or 0.2 s of waiting, and ends the input lock
    // taken above.
    contentLayout->run(sequence(animated ? fadeIn(kFadeInTime, Ease::CubicOut) : delay(kFirstDialogDelay),
                                call([this] { determineDialog(); })));
}

// Also a setter: it moves GameData's selected index to the active pack before returning that pack.
const MainCategoryItem& StartScene::selectActivePack() {
    GameData::setMainListDataIndex(LevelView::findActiveMainLevelIndex());
    return *GameData::getMainCategoryItem();
}

void StartScene::createTopPanel() {
    const MainCategoryItem& pack = selectActivePack();
    createProgressPanel(
        std::make_unique<TopPanelGameProgressState>(pack.total, pack.completed, pack.flag, true, false));
    setLogoScaled();
}

void StartScene::setPlayBtn() {
    CommonScene::setPlayBtn(contentLayout);
    playBtn->setTouchHandler([this](Widget*, TouchPhase phase) { onPlayBtnTouch(phase); });
}

void StartScene::setMenuBtn() {
    CommonScene::setMenuBtn();
    menuBtn->setTouchHandler([this](Widget*, TouchPhase phase) {
        handleMenuBtnStates(phase);
        // While a level view exists, a release opens no menu.
        if (phase == TouchPhase::Ended && !levelView)
            openMenu(this);
    });
}

// An unviewed tutorial starts only if the active pack is the first, index 0. A player who is
// further on gets neither tutorial nor review request, and tutorial_viewed keeps its value. The
// reward dialog needs both tutorial_viewed and the reward flag, so it does not open over a
// tutorial just started.
void StartScene::determineDialog() {
    if (TutorialView::wasTutorialViewed()) {
        tutorial_viewed = true;
        ObjCalls::RequestReview();
    } else if (!GameData::mainListData.empty() && LevelView::findActiveMainLevelIndex() == 0) {
        tutorial_viewed = false;
        startTutorial();
    }

    if (tutorial_viewed && dailyRewardManager.open_reward_flag) {
        // The reward may have been collected since it was found due.
        dailyRewardManager.checkDailyReward({}, parent());
        openDailyRewardDialog();
    }
    input().setEnabled(true);
}

void StartScene::startTutorial() {
    TutorialViewStartScene* guide = TutorialViewStartScene::create(this);
    tutorial = guide;
    addChild(guide, kTutorialZ);
    guide->indicatePlayButton();
}

// The cast is unchecked: it relies on startTutorial having stored a TutorialViewStartScene.
// Callers test tutorial first.
TutorialViewStartScene* StartScene::startScreenTutorial() const {
    return static_cast<TutorialViewStartScene*>(tutorial.get());
}

void StartScene::onBackPressed() {
    // Back is ignored while an animation or the choice of the first dialog holds input off.
    if (input().isEnabled())
        navigateOverlayBack();
}

void StartScene::updateProgressState() {
    // Until they can be read, the packs in memory stand for them: they hold what the game has stored. Once read,
    // they change the selected pack only while none can be open.
    if (!readPacks())
        PatientRead::run(this, kPacksReadTimer, readPacks, [this] {
            if (!levelView)
                showActivePack();
        });
    showActivePack();
}

void StartScene::showActivePack() {
    const MainCategoryItem& pack = selectActivePack();
    topPanel->setProgress(pack.total, pack.completed);
    progressState()->setFlag(topPanel, pack.flag);
    setLogoScaled();
}

void StartScene::gotoNextScene() {
    // The play screen is pushed only once the background has faded out; returnFromPlay fades it in
    // again.
    dynamicBackground->run(sequence(fadeOut(kBackgroundOutTime), call([this] {
                                        topPanel->coinView->clearConfetti();
                                        stage().push(GameScene::createScene());
                                    })));
}

void StartScene::onEnter() {
    topPanel->coinView->updateView();
    CommonScene::onEnter();
    SDK::common_scene = this;

    // The exchange clears the flag, so one language change causes one rebuild, which takes
    // precedence over the return from play. Without it, a contentLayout at opacity 0 is the sign
    // of that return.
    if (std::exchange(GameScene::changedLanguage, false))
        rebuild();
    else if (contentLayout->opacity() == 0)
        returnFromPlay();
}

void StartScene::rebuild() {
    // The packs of the language that was chosen: until they can be read, the screen stays as it was.
    PatientRead::run(this, kPacksReadTimer, readPacks, [this] { showPacks(); });
}

void StartScene::showPacks() {
    // Old actions and nodes go before initScene makes new ones, or both sets would be on screen.
    stopActions();
    removeAllChildren();
    closeIconFrames.clear();
    initScene(true);
    topPanel->startSparkle();
}

void StartScene::returnFromPlay() {
    dynamicBackground->run(fadeIn(kBackgroundInTime));
    levelViewClosing(false);
    // The lists copy the packs, so these are read first.
    updateProgressState();
    recreateLevelViewWithoutAnimation();
    progressState()->indicateVideoButton(topPanel);
    contentLayout->run(together(scaleTo(kReturnTime, 1.f, Ease::CubicInOut), fadeIn(kReturnTime, Ease::CubicInOut)));

    // Here the dialog opens from the reward check's callback, whereas determineDialog opens it at
    // once.
    if (SDK::isConnected())
        dailyRewardManager.checkDailyReward([this](bool, int, std::uint64_t) { openDailyRewardDialog(); }, parent());
    input().setEnabled(true);
}
