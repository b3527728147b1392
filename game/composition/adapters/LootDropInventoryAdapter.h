#pragma once

#include "engine/di/Container.h"
#include "game/dungeon/ILootDropInventory.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/ui/UIManager.h"

namespace Cindervault::Composition
{

// The inventory strip as the loot drop asks for it: only a strip that is up opens another tab.
class LootDropInventoryAdapter : public Dungeon::ILootDropInventory
{
public:
    explicit LootDropInventoryAdapter(Engine::Container& container) : _container(container) {}

    void OfferPlaceFor(GlobalEnums::CardType cardType) override
    {
        auto* windows = _container.TryResolve<UI::UIManager>();
        auto* strip = windows ? windows->GetPanel<UI::BottomCardsPanel>() : nullptr;
        if (strip && strip->IsShown())
            strip->OfferTabFor(cardType);
    }

private:
    Engine::Container& _container;
};

} // namespace Cindervault::Composition
