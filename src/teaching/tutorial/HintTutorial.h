#pragma once

#include "scenes/play/GameScene.h"
#include "teaching/tutorial/TutorialViewGameScene.h"

/// What the lessons of levels 2 to 4 share: the hand points at a hint button, the hint is given for free, and a
/// tooltip explains it before the demonstration starts.
class HintTutorial : public TutorialViewGameScene {
public:
    void closeTutorial() override;
    /// Once the free hint has been given: stores the first word's hints as the screen shows them, and where the next
    /// hint goes. The hint was stored as it was given, as every hint is; this stores it again as the lesson ends.
    void storeGivenHint() const;

protected:
    void indicateHintButton(HintType type, float handAngle);
    /// Answers the player's press: lifts the word boxes, has the screen give the hint, and goes on with `explain`.
    void giveFreeHint(std::function<void()> explain);
    /// The box around the first `count` slots of the first word, in world space.
    engine::Rect slotsBounds(std::size_t count) const;
    /// A slot's room just right of the first slot, in world space: what the whole-word tooltips point at.
    engine::Rect besideFirstSlot() const;

private:
    engine::Button* hintButton() const;
    bool isHintShown() const;
    void deliverHint();

    HintType hintType = HintType::SingleLetter;
    bool hintGiven = false;
};
