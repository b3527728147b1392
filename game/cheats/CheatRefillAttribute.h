#pragma once

#include "game/cheats/CheatCommand.h"
#include "game/foundation/GlobalEnums.h"

#include <vector>

namespace Cindervault::GameLogic::Player
{
class PlayerAttributeManager;
}

namespace Cindervault::Cheats
{

// Fills the picked vital to its maximum (None: nothing).
class CheatRefillAttribute final : public CheatCommand
{
public:
    static constexpr const char* Name = "CheatRefillAttribute";

    CheatRefillAttribute();
    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    void Apply(int index);
    // Adds the maximum to the vital; the change is capped, so it ends full. A vital the hero lacks: nothing.
    static void Refill(GameLogic::Player::PlayerAttributeManager& attributes,
                       GlobalEnums::PlayerAttributeType attributeType);

    const std::vector<GlobalEnums::PlayerAttributeType>& Options() const { return _options; }

private:
    std::vector<GlobalEnums::PlayerAttributeType> _options;
    GameLogic::Player::PlayerAttributeManager* _attributeManager = nullptr;
};

} // namespace Cindervault::Cheats
