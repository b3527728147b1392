/*
 * Parses the command line over built-in defaults, then either prints what the parser produced and
 * exits with its code, or runs the game with the resulting options.
 */
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "game/composition/GameBootstrap.h"

#include <cstdio>

int main(int argc, char** argv)
{
    Engine::AppOptions defaults;
    defaults.Name = "Cindervault";
    defaults.Organisation = "Cindervault";
    defaults.Version = CV_VERSION;
    defaults.AssetsDir = Engine::CommandLine::DefaultAssetsDir(CV_SOURCE_DIR);

    Engine::CommandLine commandLine = Engine::CommandLine::Parse(argc, argv, defaults);
    // This comes before the Application is constructed, so a run that only prints text never
    // creates one.
    if (commandLine.ShouldExit)
    {
        std::fputs(commandLine.Output.c_str(), stdout);
        std::fputs(commandLine.Errors.c_str(), stderr);
        return commandLine.ExitCode;
    }
    Engine::Application app(commandLine.Options);
#ifdef CV_CHEATS
    // The developer build: the cheat menu is in the scene.
    return app.Run(Cindervault::GameBootstrap::Builder({.Cheats = true}));
#else
    return app.Run(Cindervault::GameBootstrap::Build);
#endif
}
