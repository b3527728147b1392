#pragma once

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::Cheats
{

class CheatManagerData;

// The menu's templates: the window under the key the data names, and each item view under the key its
// entry names. A view class no template is built for is an error naming it; its entry is left out.
class CheatTemplates
{
public:
    static void Register(Engine::AssetCatalog& catalog, const CheatManagerData& data);
};

} // namespace Cindervault::Cheats
