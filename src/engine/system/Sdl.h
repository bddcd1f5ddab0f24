#pragma once

#include <SDL.h>

namespace engine {

/// Starts one of SDL's subsystems unless it is running, and leaves the process's signal handlers as they are.
/// It then runs until the process ends: drivers are slow to load, and not all of them survive being unloaded.
inline bool startSdl(Uint32 subsystem) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_WasInit(subsystem) != 0 || SDL_InitSubSystem(subsystem) == 0;
}

} // namespace engine
