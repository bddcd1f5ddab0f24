#pragma once

#include "engine/ui/PageView.h"

class Page;

/// The six pages side by side. Only the lesson of the page that the view rests on is played.
class HowToPlay : public engine::PageView {
public:
    static HowToPlay* create(engine::Size size) { return engine::make<HowToPlay>(size); }
    bool init(engine::Size size);

    /// Builds the pages anew in the selected language, and shows the first.
    void start();
    void updateLabels() { start(); }
    /// Both act on the current page.
    void startAnim();
    void reset();

    /// Null when there is no such page.
    Page* lesson(int index) const;

private:
    void onPageTurned();

    engine::Size pageSize;
    int lastPageIndex = 0; ///< the page whose lesson was started last
};
