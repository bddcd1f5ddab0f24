#pragma once

#include "teaching/tutorial/HintTutorial.h"

/// The second lesson: the hint that shows a letter.
class TutorialViewGameSceneLevel_2 : public HintTutorial {
public:
    static TutorialViewGameSceneLevel_2* create(GameScene* screen) {
        return engine::make<TutorialViewGameSceneLevel_2>(screen);
    }

    void start() override;
    void startSwipingGrid() override;
    void singleLetterWillReveal();

private:
    void showToolTip();
};
