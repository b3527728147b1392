#pragma once

#include <filesystem>
#include <string>

namespace Engine
{

// Text resources shipped with the game: "Configs/General" reads <assets>/Configs/General.json.
// A missing resource reads as an empty text.
class TextResources
{
public:
    static void SetRoot(std::filesystem::path assetsRoot);
    static const std::filesystem::path& Root();
    static std::string Load(const std::string& name);
    static bool Exists(const std::string& name);
};

} // namespace Engine
