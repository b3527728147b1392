/*
 * Runs the application once for one language: it builds the scene, renders two frames, collects
 * the label reports and saves a screenshot. The result carries the language and picture path from
 * the start, and a run that stops early returns it with Saved false and no labels.
 */
#include "tools/showcase/ShowcaseRunner.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

#include <system_error>

namespace Cindervault::Showcase
{

ShowcaseRunner::ShowcaseRunner(std::filesystem::path assetsDir, std::filesystem::path dataDir)
    : _assetsDir(std::move(assetsDir)), _dataDir(std::move(dataDir))
{
}

ShowcaseResult ShowcaseRunner::Run(const std::string& language, const std::filesystem::path& outDir) const
{
    ShowcaseResult result;
    result.Language = language;
    result.Picture = outDir / ("showcase_" + language + ".png");

    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error)
    {
        Engine::Log::Error("Cannot create the folder {}: {}", outDir.string(), error.message());
        return result;
    }

    Engine::AppOptions options;
    options.Name = "Cindervault";
    options.Organisation = "Cindervault";
    options.Headless = true;
    options.Language = language;
    options.WindowWidth = Width;
    options.WindowHeight = Height;
    options.AssetsDir = _assetsDir;
    options.DataDir = _dataDir;
    options.Seed = 1;

    // Declared before the application, so it is destroyed after it and the callback's reference
    // stays valid.
    ShowcaseScene scene;
    Engine::Application app(options);
    if (!app.Start([&scene](Engine::Application& started) { scene.Build(started); }))
        return result;
    // Two frames: the first lays the canvas out at the screen's scale, the second draws what it settled on.
    app.RunFrame();
    app.RunFrame();
    // The reports are read from live label components, so they are taken before Shutdown.
    result.Labels = scene.Reports();
    result.Saved = app.SaveScreenshot(result.Picture);
    app.Shutdown();
    return result;
}

} // namespace Cindervault::Showcase
