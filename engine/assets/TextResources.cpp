#include "engine/assets/TextResources.h"

#include <fstream>
#include <mutex>
#include <sstream>

namespace Engine
{
namespace
{
std::filesystem::path& RootPath()
{
    static std::filesystem::path root = "assets";
    return root;
}

std::filesystem::path PathOf(const std::string& name)
{
    return RootPath() / (name + ".json");
}
} // namespace

void TextResources::SetRoot(std::filesystem::path assetsRoot)
{
    RootPath() = std::move(assetsRoot);
}

const std::filesystem::path& TextResources::Root()
{
    return RootPath();
}

std::string TextResources::Load(const std::string& name)
{
    std::ifstream in(PathOf(name), std::ios::binary);
    if (!in)
        return {};
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool TextResources::Exists(const std::string& name)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(name), ec);
}

} // namespace Engine
