// The least that a program costs which shows a picture in an OpenGL ES window. It prints when the window was first
// cleared and its peak memory until then, and the same two for the first frame with the picture.

#include "Layer.h"
#include "Measures.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>

namespace {

void present(SDL_Window* window) {
    SDL_GL_SwapWindow(window);
    glFinish();
    const double done = bench::millisNow();
    std::printf("%f %f\n", done, bench::peakMemory());
}

} // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, bench::kWidth, bench::kHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "quillora-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    present(window);
    const bench::Layer picture;
    present(window);
    SDL_Quit();
}
