#pragma once

#include "scenes/backgrounds/Bokeh.h"

/// The background of the start and play screens: three layers of drifting lights over an optional picture.
class DynamicBackground : public engine::Node {
public:
    /// An empty name gives the lights alone.
    static DynamicBackground* create(const std::string& imageName) {
        return engine::make<DynamicBackground>(imageName);
    }
    bool init(const std::string& imageName);

    void start() { startUpdates(); }
    /// The lights freeze where they are.
    void stop() { stopUpdates(); }

    /// Shares the lights out evenly among the screen's quarters; the rest may be born anywhere.
    void generateBokehsInGrid(int count, Bokeh::BokehSetting setting);

    static Bokeh::BokehSetting getStandardSharpBokehSetting();
    static Bokeh::BokehSetting getLargeBluredBokehSetting();
    static Bokeh::BokehSetting getSmallBokehSetting();

protected:
    void update(float seconds) override;

private:
    std::vector<engine::Ref<Bokeh>> lights;
};
