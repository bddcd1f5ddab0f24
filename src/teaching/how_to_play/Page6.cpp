/*
 * Builds a still list of the hint buttons, each with its price and an explanation. init makes the
 * lines first, since their heights depend on the translated text, and then spreads them evenly
 * over the container.
 */
#include "teaching/how_to_play/Page6.h"

#include "core/Language.h"
#include "core/Typography.h"
#include "scenes/play/GameScene.h"

using namespace engine;

namespace {

// Holds text ids, not texts, so the table can be constant while init looks the words up in the
// current language.
struct Legend {
    int buttonLabel;
    unsigned cost;
    int explanation;
};

/// From the top.
constexpr std::array<Legend, 3> kLegends{{
    {Text::kHintOneLetter, priceOf(HintType::SingleLetter), Text::kLessonHintOneLetter},
    {Text::kHintWholeWord, priceOf(HintType::WholeWord), Text::kLessonHintWholeWord},
    {Text::kHintWordAndPlace, priceOf(HintType::WordAndLocation), Text::kLessonHintWordAndPlace},
}};

} // namespace

bool Page6::init(Size size, float indicatorRoom) {
    Page::init(size, indicatorRoom);
    // createLine reads this, so it has to be set before the first line is made.
    lineWidth = 0.9f * size.width;
    container->setSize({lineWidth, 0.8f * size.height});
    container->setPosition(size.at(0.5f, 0.15f));

    std::vector<Node*> lines;
    float spare = container->height();
    for (const auto& [label, cost, explanation] : kLegends) {
        lines.push_back(createLine(Language::getLabel(label), cost, Language::getLabel(explanation)));
        spare -= lines.back()->height();
    }

    float y = container->height();
    for (Node* line : lines) {
        // Three lines leave four equal gaps. With a height of 800 and lines of 100, 200 and 100,
        // each gap is 100 and the lines stand at 600, 300 and 100.
        y -= spare / (lines.size() + 1) + line->height();
        line->setY(y);
        container->addChild(line);
    }
    return true;
}

Node* Page6::createLine(const std::string& buttonLabel, unsigned cost, const std::string& explanation) const {
    Button* button = GameScene::createRevealBtn(buttonLabel, cost);
    button->setTouchEnabled(false);
    button->setAnchor(anchor::kLeft);

    const float indent = button->width() + 0.05f * lineWidth;
    Label* label = makeLabel(explanation, mediumFont(44), ConfigManager::fail_bg_color, anchor::kLeft);
    // Only the width is fixed. It has to be set before the label's height is read below, as
    // wrapping can make the text taller than the button.
    label->setBox({lineWidth - indent, 0});

    Layout* line = Layout::create({lineWidth, std::max(button->height(), label->height())});
    line->setCascadeOpacity(true);
    button->setPosition({0, line->height() / 2});
    label->setPosition({indent, line->height() / 2});
    line->addChild(button);
    line->addChild(label);
    return line;
}
