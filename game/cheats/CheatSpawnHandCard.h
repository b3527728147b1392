#pragma once

#include "engine/async/Task.h"
#include "game/cheats/CheatCommand.h"
#include "game/cheats/CheatGameServices.h"
#include "game/foundation/GlobalEnums.h"

#include <string>
#include <vector>

namespace Cindervault::Cheats
{

// Deals a card of the picked kind and the typed id into the open inventory tab, full or not.
class CheatSpawnHandCard final : public CheatCommand
{
public:
    static constexpr const char* Name = "CheatSpawnHandCard";

    CheatSpawnHandCard();
    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    // Ends with false, and nothing dealt, without an open tab or for an id that is no integer.
    Engine::Task<bool> Apply(int index, std::string cardId);
    // The first of backpack, pouch and memory whose zone is registered and on screen.
    GameLogic::DropZoneController* OpenInventoryZone() const;

    const std::vector<GlobalEnums::CardType>& Options() const { return _options; }

private:
    std::vector<GlobalEnums::CardType> _options;
    CheatGameServices _services;
};

} // namespace Cindervault::Cheats
