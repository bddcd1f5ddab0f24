#pragma once

#include "teaching/tutorial/HintTutorial.h"

/// The third lesson: the hint that shows a whole word.
class TutorialViewGameSceneLevel_3 : public HintTutorial {
public:
    static TutorialViewGameSceneLevel_3* create(GameScene* screen) {
        return engine::make<TutorialViewGameSceneLevel_3>(screen);
    }

    void start() override;
    void startSwipingGrid() override;
    void wholeWordWillReveal();

private:
    void showToolTip();
};
