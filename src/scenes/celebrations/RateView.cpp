/*
 * Asks two questions in turn within one panel. The first answer fades its step out and builds the
 * second question, whose wording depends on that answer. Either second answer ends in conclude,
 * which stores that the player has answered and fades the panel, and the right-hand one then opens
 * the store page. The member content points to the current step and is replaced by createStep.
 */
#include "scenes/celebrations/RateView.h"

#include "core/Language.h"
#include "core/PressFeedback.h"
#include "core/SqliteManager.h"
#include "core/Typography.h"
#include "engine/system/Log.h"
#include "platform/SDK.h"
#include "scenes/common/CommonScene.h"

using namespace engine;

namespace {

constexpr float kStepFadeTime = 0.3f;
constexpr float kFadeOutTime = 0.2f;
/// Above the question and below the answers, in panel heights.
constexpr float kMargin = 0.1f;

} // namespace

bool RateView::init(Size size) {
    Layout::init(size);
    setCascadeOpacity(true);
    setBackgroundPicture(sheetFrame("btn_solid.png"));
    setBackgroundPictureColor(ConfigManager::level_complete_particle_color_b);
    createFirstQuestion();
    return true;
}

void RateView::createFirstQuestion() {
    // This is the width of both buttons together. In a panel 1000 wide they get 400 each with gaps
    // of 66, so the left one starts at 66 and the right one at 532.
    buttonsWidth = 0.8f * width();
    buttonGap = (width() - buttonsWidth) * 0.33f;
    const Answers answers =
        createStep(Text::kRateEnjoying, Language::getLabel(Text::kRateNotReally), Language::getLabel(Text::kRateYes));
    setClickAction(answers.left, [this] { transition([this] { createNegativeResponseQuestion(); }); });
    setClickAction(answers.right, [this] { transition([this] { createPositiveResponseQuestion(); }); });
}

void RateView::createNegativeResponseQuestion() {
    // The left answer is already wired by createSecondQuestion, since declining means the same
    // after either first answer.
    setClickAction(createSecondQuestion(Text::kRateAskReview).right, [this] { conclude(true); });
}

void RateView::createPositiveResponseQuestion() {
    // This one answer makes no click.
    createSecondQuestion(Text::kRateAskRating).right->setTouchHandler([this](Widget* sender, TouchPhase phase) {
        // Of the touch phases reported here, only one for which showPress returns true counts as
        // the answer.
        if (showPress(sender, phase))
            conclude(true);
    });
}

RateView::Answers RateView::createSecondQuestion(int question) {
    const Answers answers =
        createStep(question, Language::getLabel(Text::kRateNoThanks), Language::getLabel(Text::kRateYesGladly));
    setClickAction(answers.left, [this] { conclude(false); });

    content->setOpacity(0);
    // Disabled until the fade-in is over, so that a further tap meant for the first question
    // cannot answer this one.
    content->setEnabled(false);
    content->run(sequence(fadeIn(kStepFadeTime, Ease::CubicOut), call([this] { content->setEnabled(true); })));
    return answers;
}

RateView::Answers RateView::createStep(int question, const std::string& left, const std::string& right) {
    content = Layout::create(size());
    content->setCascadeOpacity(true);
    addChild(content);

    // The answers come first because the question's room is measured from their top edge.
    const Answers answers{addAnswer("btn_empty.png", left, textColor, buttonGap),
                          addAnswer("btn_solid.png", right, kWhite, 2 * buttonGap + buttonsWidth / 2)};

    // The question has the room that the answers leave.
    Label* label = makeLabel(Language::getLabel(question), boldFont(questionFontSize), textColor, anchor::kTop);
    label->setPosition(size().at(0.5f, 1 - kMargin));
    // In a panel 400 high the question hangs from 360. With the answers' top at 120 and 20 kept as
    // air, it may be 220 high.
    fitCentred(label, {0.9f * width(), label->y() - answers.left->bounds().top() - kMargin / 2 * height()});
    content->addChild(label);
    return answers;
}

Button* RateView::addAnswer(const std::string& frame, const std::string& title, Color titleColor, float left) {
    Button* button = Button::create(sheetFrame(frame));
    button->setSliced(true);
    button->setColor(ConfigManager::fail_bg_color);
    button->setTitleText(title);
    button->setTitleColor(titleColor);
    button->setTitleFont(mediumFont(buttonFontSize));

    // Measured before the title is fitted, so a long title that has to shrink does not make its
    // button lower than the other one.
    const float titleHeight = button->titleLabel()->height();
    button->setSize({buttonsWidth / 2, titleHeight * buttonHeightFactor});
    fitCentred(button->titleLabel(), {0.9f * button->width(), titleHeight});
    // Adding the button's centre turns the lower left corner into the position of its middle, so
    // the size must be set before this.
    button->setPosition(Vec2{left, kMargin * height()} + button->centre());
    content->addChild(button);
    return button;
}

void RateView::transition(const std::function<void()>& next) {
    content->setEnabled(false);
    // The old step is captured by value because next replaces content. The function is copied too,
    // as the reference may be gone by the time the fade ends.
    content->run(sequence(fadeOut(kStepFadeTime, Ease::CubicIn), call([step = content, next] {
                              step->removeFromParent();
                              if (next)
                                  next();
                          })));
}

void RateView::conclude(bool openStore) {
    // Unstored, the answer is asked for again later, which is what the game then shows.
    if (!SqliteManager::setMadeAReview())
        logError("the answer to the rating prompt could not be stored");
    fadeOutAndDisable(openStore);
}

void RateView::fadeOutAndDisable(bool openStore) {
    // Blocks a second answer during the fade. The store is tried after it, and the toast appears
    // when the page did not open and there is a scene to show it.
    setEnabled(false);
    run(sequence(fadeOut(kFadeOutTime), call([openStore] {
                     if (openStore && !SDK::openRateUs() && SDK::common_scene)
                         SDK::common_scene->showToast(Language::getLabel(Text::kPageNotOpened));
                 })));
}
