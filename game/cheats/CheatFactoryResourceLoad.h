#pragma once

#include <string_view>

namespace Engine
{
class AssetCatalog;
class GameObject;
} // namespace Engine

namespace Cindervault::Cheats
{

class CheatItemBase;
class CheatManagerData;

// Makes item views for the menu.
class ICheatFactory
{
public:
    virtual ~ICheatFactory() = default;
    // The view of that class under the parent; throws naming the class when it cannot be made.
    virtual CheatItemBase& GetItem(std::string_view itemClass, Engine::GameObject& parent) = 0;

    template <typename T> T& GetItem(Engine::GameObject& parent);
};

// Makes each view from the template the menu data names for its class.
class CheatFactoryResourceLoad : public ICheatFactory
{
public:
    void Setup(const CheatManagerData& cheatManagerConfig, const Engine::AssetCatalog& catalog)
    {
        _cheatManagerConfig = &cheatManagerConfig;
        _catalog = &catalog;
    }

    using ICheatFactory::GetItem;
    CheatItemBase& GetItem(std::string_view itemClass, Engine::GameObject& parent) override;

private:
    const CheatManagerData* _cheatManagerConfig = nullptr;
    const Engine::AssetCatalog* _catalog = nullptr;
};

} // namespace Cindervault::Cheats

#include "game/cheats/CheatItemBase.h"

#include <stdexcept>
#include <string>

namespace Cindervault::Cheats
{

template <typename T> T& ICheatFactory::GetItem(Engine::GameObject& parent)
{
    auto* item = dynamic_cast<T*>(&GetItem(T::Name, parent));
    if (!item)
        throw std::invalid_argument(std::string("the template for ") + T::Name + " carries another view");
    return *item;
}

} // namespace Cindervault::Cheats
