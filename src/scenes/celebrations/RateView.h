#pragma once

#include "core/ConfigManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

/// Asks whether the player likes the game, and then for a rating or a review. Any second answer is recorded, so that
/// the player is not asked again.
class RateView : public engine::Layout {
public:
    static RateView* create(engine::Size size) { return engine::make<RateView>(size); }
    bool init(engine::Size size);

private:
    struct Answers {
        engine::Button* left;
        engine::Button* right;
    };

    static constexpr engine::Color textColor = ConfigManager::fail_bg_color;
    static constexpr float questionFontSize = 40;
    static constexpr float buttonFontSize = 40;
    /// In title heights.
    static constexpr float buttonHeightFactor = 1.8f;

    void createFirstQuestion();
    void createNegativeResponseQuestion();
    void createPositiveResponseQuestion();
    Answers createSecondQuestion(int question);
    Answers createStep(int question, const std::string& left, const std::string& right);
    engine::Button* addAnswer(const std::string& frame, const std::string& title, engine::Color titleColor, float left);

    void transition(const std::function<void()>& next);
    void conclude(bool openStore);
    void fadeOutAndDisable(bool openStore);

    /// The step on display. It is disabled while it fades, so that a double tap gives one answer.
    engine::Layout* content = nullptr;
    float buttonsWidth = 0;
    float buttonGap = 0;
};
