#include "teaching/tutorial/TutorialView.h"

#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr const char* kViewedKey = "VIEWED_TUTORIAL";

} // namespace

bool TutorialView::wasTutorialViewed() {
    return settings().getBool(kViewedKey);
}
