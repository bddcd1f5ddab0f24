#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/scene/Scene.h"
#include "engine/system/View.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The view, the design area shown in it, and the stack of scenes.
class Stage {
public:
    Stage() = default;
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Null until one is opened.
    View* view() const { return view_.get(); }
    void setSurfaceFormat(const SurfaceFormat& format) { format_ = format; }
    /// Asks the host for the view.
    void openView(const std::string& title);

    /// The whole design area is always shown, with borders where the view has another shape. A resize of the view
    /// keeps it, and fits it into the view anew.
    void setDesignSize(Size size) { designSize_ = size; }
    Size visibleSize() const { return designSize_; }
    /// What fills the borders, where a colour that fills the whole design area fills them too; both darkened by the
    /// shade, so that the design area stands out.
    void setSurround(Color color, float shade) {
        surroundColor_ = color;
        surroundShade_ = shade;
    }
    Color surroundColor() const { return surroundColor_; }
    float surroundShade() const { return surroundShade_; }
    /// The part of the design area that no display cut-out covers.
    Rect safeArea() const;
    /// Pixels of a picture per point.
    float contentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale; }

    /// Where the design area lies in the view, in whole pixels from its bottom left.
    Rect viewport() const;
    float pixelsPerPoint() const;
    /// Between points and the view's pixels, which count from the top left.
    Vec2 pixelToPoint(Vec2 pixel) const;
    Vec2 pointToPixel(Vec2 point) const;

    /// The time between drawn frames that the main loop aims at.
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    /// While the animation is stopped, nothing steps and nothing is drawn.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// Changes of scene take effect at the end of the step. `run` ends all scenes and starts this one.
    void run(Scene* scene);
    /// The covered scene leaves the stage and keeps its actions.
    void push(Scene* scene);
    /// The last scene is never popped.
    void pop();
    void replace(Scene* scene);
    Scene* runningScene() const { return running_; }
    std::size_t sceneCount() const { return scenes_.size(); }

    /// Carries out the changes of scene that were asked for.
    void settle();
    /// Ends every scene at once.
    void clear();

private:
    void endTopScene();

    std::unique_ptr<View> view_;
    SurfaceFormat format_;
    Size designSize_;
    Color surroundColor_ = kBlack;
    float surroundShade_ = 1;
    float contentScale_ = 1;
    float frameInterval_ = 1.f / 60;
    bool animating_ = true;
    std::vector<Ref<Scene>> scenes_;
    std::vector<Ref<Scene>> ended_;
    Ref<Scene> running_;
};

Stage& stage();

/// The design size.
inline Size visibleSize() {
    return stage().visibleSize();
}

} // namespace engine
