#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A sliced picture that fills a share of the widget's width from the left. It is anchored at its middle and starts
/// empty.
class LoadingBar : public Widget {
public:
    static LoadingBar* create(const Picture& picture) { return make<LoadingBar>(picture); }
    bool init(const Picture& picture);

    float percent() const;
    /// Kept within 0 to 100.
    void setPercent(float percent);

    std::string shownImage() const override;

protected:
    void onResize() override;
};

} // namespace engine
