/*
 * Times the tour's legs frame by frame and holds them against the layer, a full-screen texture
 * drawn right after each frame. The tour hands every step to a hook that times the logic, the
 * drawing and then the layer. The legs build on each other: the list must be open to be flung, and
 * the level solved before it is celebrated.
 */
#include "Layer.h"
#include "Sections.h"
#include "Table.h"
#include "Tour.h"

#include <GLES3/gl3.h>

namespace bench {
namespace {

/// In milliseconds, with one of each for every step.
struct Timings {
    Samples logic;
    Samples frames; ///< logic and drawing
    Samples layers;
};

/// A layer follows each frame, so that both meet the machine in the same mood.
Timings timeLeg(Tour& tour, const Layer& layer, void (Tour::*leg)()) {
    Timings timings;
    tour.aroundStep = [&](const std::function<void()>& step) {
        timings.logic.push_back(millisOf(step));
        // The logic's time was pushed just above, so 2 ms of logic and 6 ms of drawing make a
        // frame of 8 ms.
        timings.frames.push_back(timings.logic.back() + millisOf([&] { tour.drawFrame(); }));
        timings.layers.push_back(layer.time());
    };
    (tour.*leg)();
    // The hook refers to the local timings, so it must not outlive this call.
    tour.aroundStep = {};
    return timings;
}

} // namespace

void measureFrames(Table& table) {
    Tour tour;
    // Made after the tour, whose game brings the OpenGL context that it needs.
    const Layer layer;
    table.addSection(std::string("Frames, on ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    const auto addSlowFrames = [&](const std::string& name, void (Tour::*leg)()) {
        const Timings timings = timeLeg(tour, layer, leg);
        table.add(name + ", 99th percentile", {percentile(timings.frames, 99), "ms"}, median(timings.layers),
                  {24, "layers"});
    };

    tour.openPackList();
    addSlowFrames("list fling", &Tour::flingPackList);
    tour.closePackList();
    tour.openLargestLevel();
    addSlowFrames("blurred dialog", &Tour::openAndCloseStore);
    addSlowFrames("confetti", &Tour::throwConfetti);

    const Timings level = timeLeg(tour, layer, &Tour::solveLevel);
    addSlowFrames("pack celebration", &Tour::celebrate);
    table.add("7 x 7 level, median", {median(level.frames), "ms"}, median(level.layers), {8, "layers"});
    table.add("7 x 7 level, logic alone, mean", {mean(level.logic), "ms"}, median(level.layers), {0.25, "layers"});
}

} // namespace bench
