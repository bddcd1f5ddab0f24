#pragma once

#include "engine/ui/Layout.h"

namespace engine {
class Label;
}

/// The pill in the top bar that shows the clue, or the letters swiped so far. Its two end caps, each clipped to its
/// half of the widget, slide to hug the text.
class CategoryDisplay : public engine::Layout {
public:
    static CategoryDisplay* create(float maxTextWidth) { return engine::make<CategoryDisplay>(maxTextWidth); }
    bool init(float widestText);

    /// Returns half the width of a pill around the text. With `limitWidth` a long text shrinks; with `moveCaps` the
    /// pill takes that width at once.
    float setText(const std::string& text, bool limitWidth, bool moveCaps);
    /// For the letters of a swipe.
    void setTextAnimated(const std::string& text);
    /// For the way back to a clue.
    void setCategoryTextWidthBackEasing(const std::string& text);

    engine::Label* label = nullptr;
    engine::Node* leftCap = nullptr;
    engine::Node* rightCap = nullptr;

protected:
    void update(float seconds) override;

private:
    void addClipped(engine::Node* cap, float x);
    void slideTo(const std::string& text, bool switchToCubic);
    void placeCaps(float halfWidth);

    float textMargin = 0;
    float minHalfWidth = 0;
    float maxTextWidth = 0;
    float frame = 0;
    bool useCubic = false; ///< once set, it stays; until then the slide overshoots
    float startX = 0;
    float targetX = 0;
    float changeX = 0;
    float frames = 8;
};
