/*
 * Builds an entry in a fixed order: the answer view first, since the entry's height can come from
 * it, then the title at the top, then the stencil, which hangs from the title's lower edge.
 * `animateAnswer` scales the stencil from that edge while the answer fades. The last entry's
 * answer also slides, between a place above the stencil, where it is cut away, and one inside it.
 */
#include "menus/side_menu/AccordionItem.h"

#include "core/Typography.h"
#include "engine/render/Clip.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Color kAnswerText{124, 124, 124};
constexpr Color kAnswerBackground{245, 245, 245};

} // namespace

bool AccordionItem::init(float titleHeight, const std::string& question, const std::string& answerText, int entry,
                         Size room, const AccordionTitle::Callback& onTap, bool isLast) {
    index = entry;
    last = isLast;
    // Must be set before `createAnswerView`, which pads the text with it.
    margin = 0.04f * room.height;
    setAnchor(anchor::kTopLeft);
    setCascadeOpacity(true);

    createAnswerView(answerText, room);
    // The title and the stencil are both placed from this height. The last entry is only as high
    // as its title, so its answer hangs below its own bounds.
    setSize({room.width, last ? titleHeight : answerView->height()});

    title = AccordionTitle::create(question, index, {width(), titleHeight}, onTap, false);
    title->setAnchor(anchor::kTopLeft);
    title->setY(height());
    addChild(title, 1);

    createMask();
    setSelected(false);
    return true;
}

void AccordionItem::createAnswerView(const std::string& text, Size room) {
    answer = makeLabel(text, mediumFont(44), kAnswerText, anchor::kBottomLeft);
    answer->setBox({(1 - 2 * AccordionTitle::kInset) * room.width, 0});
    answer->setPosition({AccordionTitle::kInset * room.width, margin});

    // The grey takes the margins and the full width, so that the text sits padded inside it; a stencil cut to the
    // text alone left the letters flush against the grey's edges.
    const Size ground{room.width, answer->height() + 2 * margin};
    // A text 300 high with margins of 20 makes a ground of 340; in a room of 250 the view is 250
    // high and the rest scrolls.
    answerView = ScrollView::create({ground.width, std::min(ground.height, room.height)}, ScrollView::Axis::Vertical);
    answerView->setContentExtent(ground);
    // Set at the stencil's top edge, the last answer stands above it and is hidden, while the
    // others hang exactly behind it.
    answerView->setAnchor(last ? anchor::kBottomLeft : anchor::kTopLeft);
    answerView->setBounces(true);
    answerView->setSwallowsTouches(false);
    answerView->setBackgroundColor(kAnswerBackground);
    answerView->setCascadeOpacity(true);
    answerView->setOpacity(0);
    answerView->content()->addChild(answer);
}

void AccordionItem::createMask() {
    mask = Shape::create();
    mask->addRect(Rect::of(answerView->size()), kWhite);
    mask->setSize(answerView->size());
    mask->setAnchor(anchor::kTopLeft);
    mask->setY(title->y() - title->height());
    // The last answer is hidden by its place at first, so its stencil can start at full height.
    mask->setScaleY(last ? 1 : 0);

    Clip* clip = Clip::create(mask);
    clip->setCascadeOpacity(true);
    answerView->setY(mask->y());
    clip->addChild(answerView);
    addChild(clip, 0);
}

void AccordionItem::setSelected(bool on) {
    selected = on;
    title->setSelected(on);
    // The stencil hides a folded answer from the eye, but not from a finger.
    answerView->setEnabled(on);
}

void AccordionItem::animateAnswer(bool unfolded) {
    answerView->run(fadeTo(kFoldTime, unfolded ? 255 : 0, kFoldEase));
    mask->run(scaleTo(kFoldTime, Vec2{1, unfolded ? 1.f : 0.f}, kFoldEase));
    // Runs at each tap on any entry, so `expanded` lets the slide start only when the last
    // answer's state changes.
    if (last && std::exchange(expanded, unfolded) != unfolded)
        answerView->run(moveTo(kFoldTime, {0, mask->y() - (unfolded ? answerView->height() : 0)}, kFoldEase));
}
