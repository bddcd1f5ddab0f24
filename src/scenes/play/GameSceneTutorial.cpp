/*
 * Puts the matching lesson over the board in the first four levels of the first pack and keeps it
 * in step with play. startTutorial fills `tutorial`, the player's swipes pause and restart its
 * demonstration, and a correct word finishes it. The methods test the class of `tutorial` with
 * lessonOf, so they do nothing when another kind of tutorial, or none, is up.
 */
#include "scenes/play/GameScene.h"

#include "board/WordBoxes.h"
#include "core/GameData.h"
#include "teaching/tutorial/HintTutorial.h"
#include "teaching/tutorial/TutorialViewGameSceneLevel_1.h"
#include "teaching/tutorial/TutorialViewGameSceneLevel_2.h"
#include "teaching/tutorial/TutorialViewGameSceneLevel_3.h"
#include "teaching/tutorial/TutorialViewGameSceneLevel_4.h"

using namespace engine;

namespace {

constexpr int kTutorialZ = 150;
constexpr int kLastTutorialLevel = 4;

int levelNumber() {
    return GameData::getSubCategoryItem()->level;
}

/// Null for a level that has none. The demonstrations fit the boards of the first pack only.
TutorialViewGameScene* createLesson(GameScene* screen) {
    if (GameData::getMainListDataIndex() != 0)
        return nullptr;
    switch (levelNumber()) {
    case 1:
        return TutorialViewGameSceneLevel_1::create(screen);
    case 2:
        return TutorialViewGameSceneLevel_2::create(screen);
    case 3:
        return TutorialViewGameSceneLevel_3::create(screen);
    case 4:
        return TutorialViewGameSceneLevel_4::create(screen);
    default:
        return nullptr;
    }
}

/// Null when no tutorial of that class is up.
template <class Lesson = TutorialViewGameScene>
Lesson* lessonOf(TutorialView* tutorial) {
    // A dynamic_cast of null gives null, so callers need not test the tutorial first.
    return dynamic_cast<Lesson*>(tutorial);
}

} // namespace

void GameScene::startTutorial() {
    // The UI can slide in more than once for a level, and a lesson that is still up must not be
    // doubled.
    if (tutorial_viewed || tutorial)
        return;
    if (TutorialViewGameScene* lesson = createLesson(this)) {
        tutorial = lesson;
        contentLayout->addChild(lesson, kTutorialZ);
        lesson->start();
    }
}

void GameScene::stopTutorialSwipe() {
    if (auto* lesson = lessonOf(tutorial))
        lesson->stopSwipingGrid();
}

void GameScene::restartTutorialSwipe() {
    if (auto* lesson = lessonOf(tutorial))
        lesson->restartSwipingGrid();
}

void GameScene::releaseFromTutorial() {
    auto* lesson = lessonOf(tutorial);
    if (!lesson)
        return;
    // Finishing levels 1 to 3 does not mark the tutorial as viewed, so that the lessons after them
    // can still come.
    if (levelNumber() == kLastTutorialLevel)
        TutorialView::setTutorialViewed();
    lesson->finish();
}

/// A lesson takes the first press of its button. It lifts the word boxes then, and asks for the hint itself.
bool GameScene::offerHintToTutorial(HintType type) {
    // Once the boxes are lifted they have another parent, so the lesson's own request gets false
    // here and does not trigger the lesson a second time.
    if (wordBoxes->parent() != contentLayout)
        return false;
    if (auto* second = lessonOf<TutorialViewGameSceneLevel_2>(tutorial); second && type == HintType::SingleLetter)
        second->singleLetterWillReveal();
    else if (auto* third = lessonOf<TutorialViewGameSceneLevel_3>(tutorial); third && type == HintType::WholeWord)
        third->wholeWordWillReveal();
    else if (auto* last = lessonOf<TutorialViewGameSceneLevel_4>(tutorial); last && type == HintType::WordAndLocation)
        last->wholeWordAndLocWillReveal();
    else
        return false;
    return true;
}

void GameScene::clearTutorial() {
    if (!tutorial)
        return;
    // The hint is stored first, while the tutorial that knows it is still up.
    if (const auto* lesson = lessonOf<HintTutorial>(tutorial))
        lesson->storeGivenHint();
    removeTutorial();
}
