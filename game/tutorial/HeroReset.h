#pragma once

#include <optional>
#include <vector>

namespace Engine
{
class Container;
class SignalBus;
} // namespace Engine

namespace Cindervault::GameLogic::Player
{
class PlayerAttributeManager;
class PlayerCards;
class PlayerDebuffManager;
class PlayerProfile;
} // namespace Cindervault::GameLogic::Player

namespace Cindervault::Tutorial
{

// Turns whatever hero the player holds into a fresh level-1 hero of the class Base: the default name, no
// gold, crystals or experience, full vitals, no debuffs, the small backpack and pouch emptied, nothing worn.
// The boss's strike-down at the end of the tutorial dungeon and the cheat menu's shortcut past the tutorials
// both end here. It works on the live records; the caller decides when they are saved.
class HeroReset
{
public:
    static constexpr int BackpackCapacity = 1;
    static constexpr int PouchCapacity = 4;

    struct Options
    {
        // The strike-down leaves the borrowed veteran's battle cards behind; the cheat keeps the memory
        // container as it is.
        bool ClearMemory = true;
        // With two one-handed weapons held, the cheat lets the right-hand one stay; the strike-down takes
        // both, as the hero must start the game proper empty-handed.
        bool KeepSecondWeapon = false;
        // Replaces the deck when given; otherwise the deck stays as it was.
        std::optional<std::vector<int>> Deck;
    };

    void Inject(Engine::Container& container);

    void Apply(const Options& options) const;

private:
    void Refill() const;
    void StripEquipment(bool keepSecondWeapon) const;
    void Announce(bool memoryCleared) const;

    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    GameLogic::Player::PlayerCards* _playerCards = nullptr;
    GameLogic::Player::PlayerAttributeManager* _attributeManager = nullptr;
    GameLogic::Player::PlayerDebuffManager* _debuffManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace Cindervault::Tutorial
