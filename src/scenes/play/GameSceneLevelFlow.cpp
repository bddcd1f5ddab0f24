#include "scenes/play/GameScene.h"

#include "board/CategoryDisplay.h"
#include "board/Grid.h"
#include "core/ConfigManager.h"
#include "core/GameData.h"
#include "core/Language.h"
#include "core/PackBonus.h"
#include "core/PatientRead.h"
#include "core/SaveRetry.h"
#include "core/SqliteManager.h"
#include "core/UIHelper.h"
#include "engine/scene/Input.h"
#include "engine/system/Log.h"
#include "platform/AdSDK.h"
#include "scenes/celebrations/MainCategoryFinishedView.h"
#include "scenes/celebrations/SubCategoryFinishedView.h"
#include "scenes/top_panel/CoinView.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"

using namespace engine;

namespace {

/// Over the side menu, whose close button it becomes.
constexpr int kMenuBtnZ = 71;
constexpr int kPackFinishedZ = 20;
constexpr float kFlagFlightTime = 0.5f;
/// Until the top panel is in place over a level that waits to be read.
constexpr float kFrameTime = 0.4f;
/// A frame and a bit: a save that waits is tried again this often, each try a short one.
constexpr float kSaveRetryInterval = 0.02f;

/// The later the pack, the more of its levels start with one.
bool isInterstitialDue(int viewOrder, int level) {
    if (viewOrder >= 8)
        return level >= 2;
    if (viewOrder >= 3)
        return level % 2 == 1;
    return viewOrder == 2 && level == 1;
}

bool isLastPack() {
    return GameData::getMainListDataIndex() + 1 >= GameData::mainListData.size();
}

} // namespace

void GameScene::slideUIInFinished() {
    if (phase != Phase::Arriving)
        return;
    // A dialog that opened now would freeze the pack's icon in mid-flight.
    if (packFinishedView) {
        packFinishedView->whenGone([this] { slideUIInFinished(); });
        return;
    }
    // A finger that is down already would swipe behind a dialog that opens now.
    input().touchCancel();
    resumePlay();
    restoreHintLocations();
    prepareSavedHintsAndCompletedWords();

    startTutorial();
    if (!tutorial)
        dailyRewardManager.checkDailyReward([this](bool, int, std::uint64_t) { determineDailyRewardDialog(); },
                                            parent());
    if (menuBtn->parent() == footer)
        UIHelper::changeParent(menuBtn, contentLayout, kMenuBtnZ);
    input().setEnabled(true);
}

void GameScene::determineDailyRewardDialog() {
    const int level = GameData::getSubCategoryItem()->level;
    if (openDailyRewardDialog() || lastInterstitialLevel == level)
        return;
    const int viewOrder = GameData::getMainCategoryItem()->viewOrder;
    logDebug("interstitial main_cat_view_order:%d, %d %d", viewOrder, level, level % 2);
    if (isInterstitialDue(viewOrder, level))
        AdSDK::showInterstitialAd();
    lastInterstitialLevel = level;
}

void GameScene::onSubCategoryFinished() {
    setPhase(Phase::Finished);
    SubCategoryItem& level = *GameData::getSubCategoryItem();
    MainCategoryItem& pack = *GameData::getMainCategoryItem();
    const bool replay = GameData::solvedSubCategoryBefore;

    if (replay && level.level < pack.total)
        nextView = NextView::LevelReplayed;
    else if (replay && GameData::isMainCategoryCompletelySolved())
        nextView = NextView::LastLevelReplayed;
    else if (level.level == pack.total)
        nextView = isLastPack() ? NextView::GameFinished : NextView::PackFinished;
    else
        nextView = NextView::LevelFinished;

    // The last word and the level in one commit. One that fails is kept and tried again, and until it is stored the
    // level is not counted, paid or celebrated as done.
    packBonusPaid = 0;
    const int wordId = GameData::wordsToFind[GameData::lastFoundWordIndex].id;
    const int levelId = replay ? 0 : level.id;
    levelOwed = !SaveRetry::store([wordId, levelId] { return storeLastWord(wordId, levelId); });
    if (!levelOwed)
        countFinishedLevel();
}

void GameScene::countFinishedLevel() {
    if (GameData::solvedSubCategoryBefore)
        return;
    GameData::getSubCategoryItem()->solved = 1;
    MainCategoryItem& pack = *GameData::getMainCategoryItem();
    ++pack.completed;
    // The commit made the bonus owed, and this pays it in one save of the settings: a kill in between leaves it owed
    // to the next launch. A replay paid it the first time. The counter shows it when the celebration opens.
    if (nextView == NextView::PackFinished)
        packBonusPaid = PackBonus::pay(pack.id);
}

void GameScene::awaitLevelSave() {
    setPhase(Phase::AwaitingSave);
    // The bar went ahead with the last word; it goes back until the level is stored.
    const MainCategoryItem& pack = *GameData::getMainCategoryItem();
    progressState()->setProgress(topPanel, pack.total, pack.completed, false);
    categoryDisplay->setTextAnimated(Language::getLabel(Text::kWaitingToSave));
    startTimer(kSaveTimer, kSaveRetryInterval, [this] {
        if (!SaveRetry::retry())
            return;
        stopTimer(kSaveTimer);
        levelOwed = false;
        setPhase(Phase::Finished);
        countFinishedLevel();
        const MainCategoryItem& stored = *GameData::getMainCategoryItem();
        progressState()->setProgress(topPanel, stored.total, stored.completed, true);
        showNextView();
    });
}

void GameScene::showNextView() {
    logDebug("NEXT VIEW: %d", static_cast<int>(nextView));
    switch (std::exchange(nextView, NextView::Nothing)) {
    case NextView::LevelFinished:
        startSubCatFinishedAnimm(false);
        break;
    case NextView::LevelReplayed:
    case NextView::LastLevelReplayed:
        startSubCatFinishedAnimm(true);
        break;
    case NextView::PackFinished:
        topPanel->coinView->updateView();
        startPackFinishedAnim(false);
        break;
    case NextView::GameFinished:
        startPackFinishedAnim(true);
        break;
    case NextView::Nothing:
        break;
    }
}

void GameScene::startSubCatFinishedAnimm(bool replay) {
    auto* view = SubCategoryFinishedView::create();
    view->setPosition(contentLayout->centre());
    contentLayout->addChild(view);
    const auto celebrate = [this, view, replay] {
        view->start(ConfigManager::primary_color, Language::getFeedbackText(),
                    std::bind_front(&GameScene::prepareNextSubCategory, this),
                    std::bind_front(&GameScene::categoryFinishedViewDisappeared, this), replay);
    };
    slideUIOut(true);

    if (Node* flag = progressState()->getFlag()) {
        UIHelper::changeParent(flag, contentLayout, kTopPanelZ + 1);
        const Vec2 target = contentLayout->centre();
        const Vec2 bend{target.x, flag->y()};
        flag->run(sequence(bezierTo(kFlagFlightTime, bend, bend, target, Ease::CubicIn),
                           call([flag] { flag->setVisible(false); })));
    }
    run(after(kFlagFlightTime, celebrate));
}

void GameScene::startPackFinishedAnim(bool lastPack) {
    slideUIOut(true);
    packFinishedView =
        lastPack ? MainCategoryFinishedView::create(true, {}, {}, nullptr, this)
                 : MainCategoryFinishedView::create(false, std::bind_front(&GameScene::prepareNextMainCategory, this),
                                                    std::bind_front(&GameScene::categoryFinishedViewDisappeared, this),
                                                    topPanel, this);
    packFinishedView->setPosition(contentLayout->centre());
    contentLayout->addChild(packFinishedView, kPackFinishedZ);
    packFinishedView->start();
}

void GameScene::prepareNextSubCategory() {
    if (phase == Phase::Leaving)
        return;
    clearDataForNextSubCategory();
    clearTutorial();

    const int level = GameData::getSubCategoryItem()->level;
    if (level != GameData::getMainCategoryItem()->total) {
        loadLevel(level + 1);
    } else if (isLastPack()) {
        outOfLevels = true;
    } else {
        GameData::setMainListDataIndex(GameData::getMainListDataIndex() + 1);
        startNewMainCat();
    }
}

void GameScene::prepareNextMainCategory() {
    if (phase == Phase::Leaving)
        return;
    clearDataForNextSubCategory();
    startNewMainCat();
}

void GameScene::startNewMainCat() {
    loadLevel(1);
}

void GameScene::loadLevel(int level) {
    // Until it can be read, the celebration goes as it would, and the level comes in after it once it is read.
    levelUnread = true;
    const auto read = [level] {
        SubCategoryItem item = *GameData::getSubCategoryItem();
        return SqliteManager::getSubCategoryItemByLevel(GameData::getMainCategoryItem()->id, level, item) &&
               GameData::setSubCategoryItem(std::move(item));
    };
    PatientRead::run(this, kReadTimer, read, [this] {
        levelUnread = false;
        showsNotices = true;
        updateSubCategoryView();
        if (phase == Phase::AwaitingLevel)
            presentLevel();
    });
    // The notice of why it waits would freeze the celebration under its backdrop, and hide the frame that follows.
    if (levelUnread)
        showsNotices = false;
}

void GameScene::updateSubCategoryView() {
    createLetters();
    createWordBoxes();
    setTopPanelBodyPart();
    categoryDisplay->setVisible(true);
    const MainCategoryItem& pack = *GameData::getMainCategoryItem();
    progressState()->setProgress(topPanel, pack.total, pack.completed, false);
    progressState()->setFlag(topPanel, pack.flag);
}

void GameScene::categoryFinishedViewDisappeared(Node* view) {
    if (view)
        view->removeFromParent();
    if (outOfLevels)
        backToPreviousScene();
    else if (levelUnread)
        awaitLevelRead();
    else if (phase != Phase::Leaving)
        presentLevel();
}

void GameScene::awaitLevelRead() {
    if (phase == Phase::Leaving)
        return;
    setPhase(Phase::AwaitingLevel);
    // The pack's progress and flag, which the celebration took away; there is no clue to show yet.
    const MainCategoryItem& pack = *GameData::getMainCategoryItem();
    progressState()->setProgress(topPanel, pack.total, pack.completed, false);
    progressState()->setFlag(topPanel, pack.flag);
    categoryDisplay->setVisible(false);
    slideTopPanelIn();
    // The pack's icon still flies onto its flag.
    const auto frameShown = [this] { showsNotices = true; };
    if (packFinishedView)
        packFinishedView->whenGone(frameShown);
    else
        run(after(kFrameTime, frameShown));
}

void GameScene::clearLevel() {
    foundWordStack = {};
}

void GameScene::clearDataForNextSubCategory() {
    clearLevel();
    setStepBackCount();
}
