/*
 * Parses the command line, then either prints the usage text or runs the app on the standard
 * streams and returns its exit code.
 */
#include "engine/app/CommandLine.h"
#include "engine/app/GameApp.h"
#include "game/ProjectSettings.h"

#include <iostream>

int main(int argc, char** argv) {
    const engine::CommandLine::Result parsed = engine::CommandLine::Parse(argc, argv);
    // Must come first, because everything below dereferences options.
    if (!parsed.options) {
        std::cerr << "playtown: " << parsed.error << "\n" << engine::CommandLine::Usage();
        return engine::GameApp::kExitUsage;
    }
    if (parsed.options->help) {
        std::cout << engine::CommandLine::Usage();
        return engine::GameApp::kExitOk;
    }
    engine::GameApp app(*parsed.options, [](engine::World& world) { game::ApplyProjectSettings(world); });
    return app.Run(std::cin, std::cout, std::cerr);
}
