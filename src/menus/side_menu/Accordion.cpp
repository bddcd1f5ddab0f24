/*
 * Stacks the entries from the top and shifts those below the open one down to make room for its
 * answer. `onTitleClick` changes `openIndex` first, because `itemY` derives the targets from it,
 * and then starts the moves and the answers' animations together. `stepBack` folds by the same
 * path.
 */
#include "menus/side_menu/Accordion.h"

#include "core/SoundManager.h"
#include "engine/render/Clip.h"
#include "engine/scene/Input.h"
#include "menus/side_menu/AccordionItem.h"

#include <algorithm>

using namespace engine;

bool Accordion::init(const std::vector<AccordionContent>& contents, Size size, float rowHeight) {
    setSize(size);
    setCascadeOpacity(true);
    titleHeight = rowHeight;
    maskLayout = Layout::create(size);
    maskLayout->setCascadeOpacity(true);
    setItems(contents);
    return true;
}

void Accordion::setItems(const std::vector<AccordionContent>& contents) {
    const int count = static_cast<int>(contents.size());
    // What the titles leave is the room for one answer: a height of 600 with five titles of 80
    // leaves 200. Too many titles leave 0, not less.
    const Size room{width(), std::max(0.f, height() - static_cast<float>(count) * titleHeight)};
    for (int i = 0; i < count; ++i) {
        AccordionItem* item = AccordionItem::create(titleHeight, contents[i].title, contents[i].content, i, room,
                                                    std::bind_front(&Accordion::onTitleClick, this), i == count - 1);
        item->setY(itemY(i));
        // The rising order draws an entry over the one before it, whose answer it uncovers as it
        // moves down.
        addChild(item, count + i);
        items.push_back(item);
    }
}

float Accordion::itemY(int index) const {
    const float folded = height() - static_cast<float>(index) * titleHeight;
    if (openIndex == kNone || index <= openIndex)
        return folded;
    // With a height of 600, titles of 80 and entry 1 open on an answer of 150, entry 1 stays at
    // 520 and entry 2 drops from 440 to 290.
    return folded - items[openIndex]->answerView->height();
}

void Accordion::onTitleClick(AccordionTitle* title) {
    if (std::exchange(busy, true))
        return;
    SoundManager::sfx(sound::kClick);
    openIndex = title->index == openIndex ? kNone : title->index;
    for (AccordionItem* item : items) {
        item->run(moveTo(AccordionItem::kFoldTime, {0, itemY(item->index)}, AccordionItem::kFoldEase));
        item->animateAnswer(item->index == openIndex);
        item->setSelected(item->index == openIndex);
    }
    // Waits slightly longer than the moves take, so that they are over when the next tap counts.
    run(after(AccordionItem::kFoldTime + 0.01f, [this] {
        busy = false;
        // The side menu's back button switches it off for a fold.
        input().setEnabled(true);
    }));
}

bool Accordion::stepBack() {
    if (openIndex == kNone)
        return true;
    // During a fold this tap is dropped, but the step still counts as used.
    onTitleClick(items[openIndex]->title);
    return false;
}

void Accordion::mask() {
    Clip* clip = Clip::createRect(Rect::of(size()));
    clip->addChild(maskLayout);
    addChild(clip);
}
