#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

/// A sliced picture that fills a share of the widget's width from the left. It is anchored at its middle and starts
/// empty.
class LoadingBar : public Widget {
public:
    static LoadingBar* create(const Picture& picture) { return make<LoadingBar>(picture); }
    bool init(const Picture& picture);

    LoadingBar();

    float percent() const { return percent_; }
    /// Kept within 0 to 100.
    void setPercent(float percent);

    std::string shownImage() const override;

protected:
    void onResize() override;

private:
    void fitFill();

    Sprite* fill_;
    float percent_ = 0;
};

} // namespace engine
