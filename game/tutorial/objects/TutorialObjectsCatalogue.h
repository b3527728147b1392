#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace Engine
{
class AssetCatalog;
class GameObject;
} // namespace Engine

namespace Cindervault::Tutorial
{

struct TutorialSettings;

// The overlay classes by the class names the tutorial data uses, with the template that builds each.
class TutorialObjectsCatalogue
{
public:
    using Build = Engine::GameObject& (*)(Engine::GameObject&, Engine::AssetCatalog*,
                                          const TutorialSettings&);
    struct Row
    {
        std::string_view ClassName;
        Build Builder;
    };

    static std::span<const Row> Rows();
    static const Row* Find(std::string_view className);
    // Registers the template of every overlay row of the data under its key; a class no row knows is an
    // error naming it, and its row is left out.
    static void Register(Engine::AssetCatalog& catalog, std::shared_ptr<const TutorialSettings> settings);
};

} // namespace Cindervault::Tutorial
