#pragma once

#include "game/cheats/CheatCommand.h"
#include "game/foundation/GlobalEnums.h"

#include <string>

namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
}

namespace Cindervault::Cheats
{

// A field and a button that add the typed amount to one of the hero's resources (a negative amount takes
// it away). The amount is a large number ("500", "-1.5K"); any other text changes nothing.
class CheatAddResource : public CheatCommand
{
public:
    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    // What a press does with that text; false when the text is no amount.
    bool Apply(const std::string& amount);

protected:
    CheatAddResource(GlobalEnums::ResourceType resource, const char* label)
        : _resource(resource), _label(label)
    {
    }

private:
    GlobalEnums::ResourceType _resource;
    const char* _label;
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
};

class CheatAddCrystals final : public CheatAddResource
{
public:
    static constexpr const char* Name = "CheatAddCrystals";
    CheatAddCrystals() : CheatAddResource(GlobalEnums::ResourceType::Crystals, "Add Crystals") {}
};

class CheatAddGold final : public CheatAddResource
{
public:
    static constexpr const char* Name = "CheatAddGold";
    CheatAddGold() : CheatAddResource(GlobalEnums::ResourceType::Gold, "Add Gold") {}
};

} // namespace Cindervault::Cheats
