#pragma once

#include "tools/showcase/ShowcaseScene.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Cindervault::Showcase
{

struct ShowcaseResult
{
    std::string Language;
    std::filesystem::path Picture;
    bool Saved = false;
    std::vector<LabelReport> Labels;
};

// Renders the showcase headless at phone size, one language per application run, so that every language
// starts from fresh fonts and a fresh log of missing glyphs.
class ShowcaseRunner
{
public:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    ShowcaseRunner(std::filesystem::path assetsDir, std::filesystem::path dataDir);

    // Writes <outDir>/showcase_<language>.png.
    ShowcaseResult Run(const std::string& language, const std::filesystem::path& outDir) const;

private:
    std::filesystem::path _assetsDir;
    std::filesystem::path _dataDir;
};

} // namespace Cindervault::Showcase
