#pragma once

#include "teaching/tutorial/TutorialViewGameScene.h"

/// The first lesson: where the clue is, and how to swipe.
class TutorialViewGameSceneLevel_1 : public TutorialViewGameScene {
public:
    static TutorialViewGameSceneLevel_1* create(GameScene* screen) {
        return engine::make<TutorialViewGameSceneLevel_1>(screen);
    }

    void start() override;
    void startSwipingGrid() override;

private:
    void indicateCategoryView();
    void showToolTip();
};
