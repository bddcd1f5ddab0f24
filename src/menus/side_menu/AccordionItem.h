#pragma once

#include "engine/render/Shape.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "menus/side_menu/AccordionTitle.h"

/// One entry of the accordion, anchored at its top left: a question, and under it an answer that a stencil hides
/// while it is folded. An answer that is higher than its room scrolls.
class AccordionItem : public engine::Layout {
public:
    static constexpr float kFoldTime = 0.5f;
    static constexpr engine::Ease kFoldEase = engine::Ease::QuintOut;

    /// The grey above and below an answer's text, in the accordion that was built last.
    static inline float margin = 0;

    /// `room` is what the answer and its margins may take.
    static AccordionItem* create(float titleHeight, const std::string& question, const std::string& answer, int index,
                                 engine::Size room, const AccordionTitle::Callback& onTap, bool isLast) {
        return engine::make<AccordionItem>(titleHeight, question, answer, index, room, onTap, isLast);
    }
    bool init(float titleHeight, const std::string& question, const std::string& answerText, int entry,
              engine::Size room, const AccordionTitle::Callback& onTap, bool isLast);

    void setSelected(bool on);
    bool isSelected() const { return selected; }
    /// Unfolds or folds the answer.
    void animateAnswer(bool unfolded);

    int index = 0;
    AccordionTitle* title = nullptr;
    engine::ScrollView* answerView = nullptr;

private:
    void createAnswerView(const std::string& text, engine::Size room);
    void createMask();

    engine::Label* answer = nullptr;
    engine::Shape* mask = nullptr;
    /// No entry moves aside to uncover the last answer, so it slides out from under its question.
    bool last = false;
    /// The last answer has slid out.
    bool expanded = false;
    bool selected = false;
};
