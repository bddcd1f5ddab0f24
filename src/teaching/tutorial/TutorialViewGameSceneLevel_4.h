#pragma once

#include "teaching/tutorial/HintTutorial.h"

/// The last lesson: the hint that shows a word and its path, and the dot that filters the path's numbers.
class TutorialViewGameSceneLevel_4 : public HintTutorial {
public:
    static TutorialViewGameSceneLevel_4* create(GameScene* screen) {
        return engine::make<TutorialViewGameSceneLevel_4>(screen);
    }

    void start() override;
    void startSwipingGrid() override;
    void wholeWordAndLocWillReveal();

private:
    void showToolTip_1();
    void showToolTip_2();
};
