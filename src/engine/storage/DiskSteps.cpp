/*
 * Forwards sync and rename to the system, through an object that an atomic pointer can swap at run
 * time.
 */
#include "engine/storage/DiskSteps.h"

#include <atomic>
#include <cstdio>
#include <unistd.h>

namespace engine {
namespace {

const DiskSteps systemSteps;
std::atomic<const DiskSteps*> replacement = nullptr;

} // namespace

int DiskSteps::sync(int descriptor, const std::string& /*path*/) const {
    return fsync(descriptor);
}

int DiskSteps::rename(const std::string& from, const std::string& to) const {
    return std::rename(from.c_str(), to.c_str());
}

void setDiskSteps(const DiskSteps* steps) {
    replacement = steps;
}

const DiskSteps& diskSteps() {
    // Loaded once, so a swap between the test and the use can't yield null.
    const DiskSteps* steps = replacement;
    return steps ? *steps : systemSteps;
}

} // namespace engine
