#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
class GameObject;
} // namespace Engine

namespace Cindervault::UI
{

// The object trees of the framework's own residents. Window and panel templates belong to their windows
// and panels and are registered by them.
class UiTemplates
{
public:
    static constexpr const char* FloatingMessageSprite = "ui_tooltip";
    static constexpr const char* BlockerName = "Blocker";

    // The toast view: a banner near the top of the screen with its label and controller.
    static Utils::ObjectTemplate FloatingMessage(Engine::AssetCatalog* catalog,
                                                 const FloatingMessageSettings& settings);
    // A full-screen, invisible catcher of every touch, hidden at first.
    static Engine::GameObject& BuildBlocker(Engine::GameObject& parent);
    // Registers the residents' templates the catalog does not hold yet.
    static void Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings);
};

} // namespace Cindervault::UI
