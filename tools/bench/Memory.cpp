/*
 * Measures memory in fresh processes, so that nothing the bench did before weighs on the readings.
 * One probe walks through the heavy screens and prints its peak, the other plays hundreds of
 * levels and prints what is resident at two points. The parent compares the peak with the bare
 * window's and the second point with the first.
 */
#include "Sections.h"
#include "Table.h"
#include "Tour.h"
#include "core/SoundManager.h"
#include "engine/storage/Files.h"
#include "engine/system/AudioDevice.h"
#include "harness/Playing.h"

#include <cstdio>

using namespace engine;

namespace bench {
namespace {

constexpr int kFewLevels = 30;
// The last row of measureMemory names both counts in its text, so they change together.
constexpr int kManyLevels = 300;

/// Only what is drawn is uploaded, but drawing every step would take long.
void drawEvery(Tour& tour, int steps) {
    // The count lives in the hook and goes on across legs. With 3 steps, the third, sixth and
    // ninth are drawn.
    tour.aroundStep = [&tour, steps, count = 0](const std::function<void()>& step) mutable {
        step();
        if (++count % steps == 0)
            tour.drawFrame();
    };
}

/// The harness plays no sound, so this holds what the real game's sound takes.
class Sounds {
public:
    Sounds() {
        for (const auto& file : SoundManager::soundFiles)
            if (mixer_)
                decoded_.push_back(mixer_->decode(file, files().read(file).value()));
    }

private:
    // Declared before the sounds, so that they are released first. Without a mixer nothing is
    // decoded.
    std::unique_ptr<AudioDevice> mixer_ = openMixer();
    std::vector<std::shared_ptr<Sound>> decoded_;
};

} // namespace

void probePeakMemory() {
    Tour tour;
    const Sounds sounds;
    drawEvery(tour, 3);
    for (const auto leg : {&Tour::openPackList, &Tour::flingPackList, &Tour::closePackList, &Tour::openLargestLevel,
                           &Tour::openAndCloseStore, &Tour::throwConfetti, &Tour::visitOtherOverlays, &Tour::solveLevel,
                           &Tour::celebrate})
        (tour.*leg)();
    // A high-water mark, so one reading at the end covers all the legs.
    std::printf("%f\n", peakMemory());
}

void probeGrowth() {
    Tour tour;
    drawEvery(tour, 120);
    playing::openLevel(tour, 1, 1);
    for (int level = 1; level <= kManyLevels; ++level) {
        tour.solveLevel();
        tour.celebrate();
        // Read after the celebration, so both readings are taken at the same point of play.
        if (level == kFewLevels || level == kManyLevels)
            std::printf("%f ", residentMemory());
    }
}

void measureMemory(Table& table) {
    table.addSection("Memory");
    const BareWindow bare = runBareWindow();
    table.add("(a bare window that is only cleared)", {bare.cleared.peakMemory, "MB"});
    table.add("peak, over the heaviest screens", {readingsOf("quillora-bench", {"probe-peak"}).at(0), "MB"},
              bare.withPicture.peakMemory, {1.75, "times"});
    // If 200 MB are resident after 30 levels, up to 210 MB after 300 meet the target.
    const Samples after = readingsOf("quillora-bench", {"probe-growth"});
    table.add("after 300 levels, against after 30", {after.at(1), "MB"}, after.at(0), {1.05, "times"});
}

} // namespace bench
