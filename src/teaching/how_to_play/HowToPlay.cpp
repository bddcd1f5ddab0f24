/*
 * Fills a page view with the six lessons and keeps their playing in step with its turns. start
 * builds the pages, at first and again when the labels change; after that a turn reaches
 * onPageTurned, which starts the new page's lesson and resets the others. Both share the last page
 * index, which tells a real turn from a return to the same page.
 */
#include "teaching/how_to_play/HowToPlay.h"

#include "core/ConfigManager.h"
#include "core/UIHelper.h"
#include "engine/scene/Stage.h"
#include "teaching/how_to_play/Page1.h"
#include "teaching/how_to_play/Page2.h"
#include "teaching/how_to_play/Page3.h"
#include "teaching/how_to_play/Page4.h"
#include "teaching/how_to_play/Page5.h"
#include "teaching/how_to_play/Page6.h"

using namespace engine;

namespace {

constexpr float kSnapTime = 0.3f;
constexpr float kIndicatorSize = 80;

PageView::Dots dotsFor(Size page) {
    // At a device scale of 2 the dots stand 80 apart on a 4:3 screen and 60 apart on others.
    const float spacing = UIHelper::isScreen4over3(visibleSize()) ? 40 : 30;
    return {.position = page.at(0.5f, 0.05f),
            .scale = 1.3f * ConfigManager::deviceScale,
            .spacing = spacing * ConfigManager::deviceScale,
            .current = ConfigManager::secondary_color,
            .other = ConfigManager::game_bg_color};
}

} // namespace

bool HowToPlay::init(Size size) {
    PageView::init(size);
    // Stored before start, which sizes the pages by it.
    pageSize = size;
    setAnchor(anchor::kBottom);
    setSwallowsTouches(false);
    setBounces(true);
    setSnapDuration(kSnapTime);
    showDots(dotsFor(pageSize));
    setTurnHandler([this] { onPageTurned(); });
    start();
    return true;
}

void HowToPlay::start() {
    removeAllPages();
    lastPageIndex = 0; // the first page starts by itself
    const float indicatorSize = kIndicatorSize * ConfigManager::deviceScale;
    addPage(Page1::create(pageSize, indicatorSize));
    addPage(Page2::create(pageSize, indicatorSize));
    addPage(Page3::create(pageSize, indicatorSize));
    addPage(Page4::create(pageSize, indicatorSize));
    addPage(Page5::create(pageSize, indicatorSize));
    addPage(Page6::create(pageSize, indicatorSize));
}

void HowToPlay::startAnim() {
    if (Page* current = lesson(currentPageIndex()))
        current->startAnim();
}

void HowToPlay::reset() {
    if (Page* current = lesson(currentPageIndex()))
        current->reset();
}

Page* HowToPlay::lesson(int index) const {
    // The cast holds because start adds nothing but lessons derived from Page.
    return static_cast<Page*>(page(index));
}

void HowToPlay::onPageTurned() {
    const int current = currentPageIndex();
    // After a turn from page 0 to 1 the two differ and lesson 1 starts; a drag that falls back to
    // 1 leaves it running.
    if (std::exchange(lastPageIndex, current) != current)
        startAnim();
    for (int index = 0; index < pageCount(); ++index) {
        if (index != current)
            lesson(index)->reset();
    }
}
