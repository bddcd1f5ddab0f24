/*
 * Parses the options and plays, unless only help or version was wanted.
 */
#include "desktop/Options.h"
#include "desktop/Play.h"

int main(int argc, char** argv) {
    return desktop::runToTheEnd([&] {
        if (const auto options = desktop::parseOptions(argc, argv))
            desktop::play(*options);
    });
}
