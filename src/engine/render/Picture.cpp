/*
 * Looks pictures up in the shared cache; a missing frame is logged here because `findFrame` stays
 * silent about it.
 */
#include "engine/render/Picture.h"

#include "engine/render/Pictures.h"
#include "engine/system/Log.h"

namespace engine {

Picture sheetFrame(const std::string& name) {
    Picture frame = pictures().findFrame(name);
    if (!frame)
        logBrokenAsset(name, "no loaded sheet has this frame");
    return frame;
}

Picture imageFile(const std::string& name) {
    return pictures().loadFile(name);
}

} // namespace engine
