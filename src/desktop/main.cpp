#include "desktop/Options.h"
#include "desktop/Play.h"
#include "engine/system/FatalError.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    try {
        if (const auto options = desktop::parseOptions(argc, argv))
            desktop::play(*options);
        return EXIT_SUCCESS;
    } catch (const engine::FatalError& error) {
        std::fprintf(stderr, "quillora: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
