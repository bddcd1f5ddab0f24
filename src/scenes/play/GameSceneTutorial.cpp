#include "scenes/play/GameScene.h"

#include "core/GameData.h"

using namespace engine;

namespace {

constexpr int kLastTutorialLevel = 4;

int levelNumber() {
    return GameData::getSubCategoryItem()->level;
}

} // namespace

void GameScene::startTutorial() {
    // PENDING(TutorialViewGameScene): unless tutorial_viewed or one is up, create the one of levels 1 to 4 and add it
    // to contentLayout at z 150; then start() the one that is up
}

void GameScene::stopTutorialSwipe() {
    // PENDING(TutorialViewGameScene): stopSwipingGrid() while isSwiping()
}

void GameScene::restartTutorialSwipe() {
    // PENDING(TutorialViewGameScene): startSwipingGrid() after 0.35 s, as an action of the tutorial
}

void GameScene::releaseFromTutorial() {
    // PENDING(TutorialViewGameScene): lighten(); on the last tutorial level setTutorialViewed(); putBackUI()
}

bool GameScene::offerHintToTutorial(HintType /*type*/) {
    // PENDING(TutorialViewGameScene): while wordBoxes is in contentLayout, the tutorial of level 2, 3 or 4 takes the
    // tap on its own hint button (...WillReveal) and the answer is true
    return false;
}

void GameScene::clearTutorial() {
    if (!tutorial)
        return;
    if (levelNumber() > 1)
        persistHintCountForWordsAndNextHintIndex(0, levelNumber() == kLastTutorialLevel);
    removeTutorial();
}
