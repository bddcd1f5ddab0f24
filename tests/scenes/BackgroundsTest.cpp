/*
 * Tests the moving decoration of a screen: the lights that drift behind it and the confetti of the
 * coin view. The bare screen supplies a running background, while a single light is also stepped
 * by hand to follow its life exactly.
 */
#include "BareScreen.h"
#include "scenes/backgrounds/Confetti.h"
#include "scenes/backgrounds/Paper.h"

using namespace engine;
using namespace testing;

namespace {

class BackgroundsTest : public BareScreenTest {};

TEST_F(BackgroundsTest, LightsDriftUntilTheyAreStopped) {
    const std::vector<Bokeh*> lights = findAll<Bokeh>();
    ASSERT_THAT(lights, SizeIs(25));
    // Compares the first light's position across one frame; it stands for all 25.
    const auto drifts = [&] {
        const Vec2 before = lights.front()->position();
        step();
        return lights.front()->position() != before;
    };
    screen->dynamicBackground->stop();
    EXPECT_FALSE(drifts());
    screen->dynamicBackground->start();
    EXPECT_TRUE(drifts());
}

TEST_F(BackgroundsTest, ALightFadesInAndOutAndIsBornAgainInItsArea) {
    constexpr Rect kArea{100, 200, 50, 50};
    Bokeh::BokehSetting setting = DynamicBackground::getSmallBokehSetting();
    setting.area = kArea;
    setting.spriteName = "bokeh_blur.png";
    setting.opacityRange = {40, 40};
    setting.speedRange = {100, 100};
    setting.lifetimeRange = {4, 4};
    setting.fadeRange = {1, 1};
    Bokeh* light = Bokeh::create(setting);

    // Ranges with equal ends leave nothing to chance: half-second steps through a life of 4
    // seconds with 1 second of fading at both ends. After 3.5 seconds at speed 100 the light is
    // 350 away, far outside its area of 50 by 50.
    for (const int opacity : {20, 40, 40, 40, 40, 40, 20}) {
        light->updateBokeh(0.5f);
        EXPECT_EQ(light->children().front()->opacity(), opacity);
    }
    EXPECT_FALSE(kArea.contains(light->position()));
    light->updateBokeh(0.5f);
    EXPECT_TRUE(kArea.contains(light->position()));
    EXPECT_EQ(light->children().front()->opacity(), 0);
}

TEST_F(BackgroundsTest, ConfettiWrapsRoundAndStopsWhenAllHasLanded) {
    ConfettiConfig config = CoinView::getConfettiConfig();
    // Narrow enough for drifting pieces to reach a side, where they must come back in at the
    // other.
    config.area.width = 300;
    Confetti* burst = Confetti::create(config, 0);
    screen->addChild(burst);
    EXPECT_THAT(findAll<Paper>(), SizeIs(150));
    burst->render();

    step(30);
    EXPECT_THAT(findAll<Paper>(),
                AllOf(SizeIs(Gt(100)), Each(Property(&Node::position, Field(&Vec2::x, AllOf(Ge(0), Le(300)))))));
    EXPECT_TRUE(runUntil([&] { return !burst->isUpdating(); }));
    EXPECT_THAT(burst->children(), IsEmpty());
}

} // namespace
