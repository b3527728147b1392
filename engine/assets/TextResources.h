#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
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
    // The whole file in one sized read, or nullopt when there is no such file. extraCapacity bytes are
    // reserved past the end for readers that scan beyond the text (their padding stays out of size()).
    static std::optional<std::string> TryLoad(const std::string& name, std::size_t extraCapacity = 0);
    static bool Exists(const std::string& name);
};

} // namespace Engine
