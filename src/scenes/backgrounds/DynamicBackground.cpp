/*
 * Fills the screen with three groups of lights and moves them all from a single update. init()
 * adds the optional picture, then has generateBokehsInGrid() create each group from one of the
 * presets, and starts the updates itself. From then on each light renews itself within the area it
 * was given.
 */
#include "scenes/backgrounds/DynamicBackground.h"

#include "engine/scene/Stage.h"
#include "engine/ui/ImageView.h"

using namespace engine;

bool DynamicBackground::init(const std::string& imageName) {
    setCascadeOpacity(true);
    if (!imageName.empty()) {
        ImageView* picture = ImageView::create(imageFile(imageName));
        picture->setAnchor(anchor::kBottomLeft);
        picture->setSize(visibleSize());
        addChild(picture);
    }
    generateBokehsInGrid(11, getStandardSharpBokehSetting());
    generateBokehsInGrid(8, getLargeBluredBokehSetting());
    generateBokehsInGrid(6, getSmallBokehSetting());
    start();
    return true;
}

// The setting is taken by value because the sprite name and the area are filled in here, over
// whatever the caller had set.
void DynamicBackground::generateBokehsInGrid(int count, Bokeh::BokehSetting setting) {
    setting.spriteName = setting.blurred ? "bokeh_blur.png" : "bokeh_plain.png";
    const auto addLights = [&](int number, Rect area) {
        setting.area = area;
        for (int i = 0; i < number; ++i)
            addChild(lights.emplace_back(Bokeh::create(setting)));
    };

    // Of 11 lights, 11 / 4 = 2 go to each quarter and the remaining 3 get the whole screen. 8
    // leave no remainder, and 6 give one to each quarter and 2 to the screen.
    const Size quarter = visibleSize() / 2;
    for (const float y : {0.f, quarter.height})
        for (const float x : {0.f, quarter.width})
            addLights(count / 4, {x, y, quarter.width, quarter.height});
    addLights(count % 4, Rect::of(visibleSize()));
}

void DynamicBackground::update(float seconds) {
    for (Bokeh* light : lights)
        light->updateBokeh(seconds);
}

// The presets leave out the area and the sprite name, which the grid sets, and the direction,
// which each light draws anew for every life.
Bokeh::BokehSetting DynamicBackground::getStandardSharpBokehSetting() {
    return {.opacityRange = {6, 40},
            .startScaleRange = {1.5f, 3.8f},
            .endScaleRange = {2.5f, 4},
            .wobbleRange = {10, 30},
            .speedRange = {1.5f, 10},
            .blurred = false,
            .lifetimeRange = {3, 10},
            .fadeRange = {0.5f, 1}};
}

// These lights are the biggest and live longest. They hardly sway, by half a point at most against
// up to 30 for the sharp ones.
Bokeh::BokehSetting DynamicBackground::getLargeBluredBokehSetting() {
    return {.opacityRange = {10, 30},
            .startScaleRange = {3.5f, 8},
            .endScaleRange = {4, 8.5f},
            .wobbleRange = {0.1f, 0.5f},
            .speedRange = {3, 7.5f},
            .blurred = true,
            .lifetimeRange = {6, 12},
            .fadeRange = {1, 2}};
}

Bokeh::BokehSetting DynamicBackground::getSmallBokehSetting() {
    return {.opacityRange = {15, 35},
            .startScaleRange = {1.5f, 3.6f},
            .endScaleRange = {2, 4},
            .wobbleRange = {0, 0.4f},
            .speedRange = {1.5f, 10},
            .blurred = true,
            .lifetimeRange = {3, 10},
            .fadeRange = {0.5f, 1}};
}
