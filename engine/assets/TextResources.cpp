/*
 * Turns a resource name into a .json path under one process-wide root and reads that file whole.
 * The root is looked up on each call, so changing it affects later reads only.
 */
#include "engine/assets/TextResources.h"

#include <fstream>
#include <mutex>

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
    return TryLoad(name).value_or(std::string());
}

std::optional<std::string> TextResources::TryLoad(const std::string& name, std::size_t extraCapacity)
{
    std::ifstream in(PathOf(name), std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    // The stream was opened at its end, so the position is the file size; a failed query gives -1.
    const std::streamoff size = in.tellg();
    if (size < 0)
        return std::nullopt;
    std::string text;
    // Reserving before the resize lets one allocation hold text and padding: 100 bytes with 28
    // extra reserve 128, while size() stays 100.
    text.reserve(static_cast<std::size_t>(size) + extraCapacity);
    text.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(text.data(), size))
        return std::nullopt;
    return text;
}

bool TextResources::Exists(const std::string& name)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(name), ec);
}

} // namespace Engine
