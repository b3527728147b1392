#pragma once

#include "game/cheats/CheatCommand.h"

namespace Engine
{
class SignalBus;
}

namespace Cindervault::GameLogic::Player
{
class QuestManager;
}

namespace Cindervault::UI
{
class OverlayManager;
}

namespace Cindervault::Cheats
{

// Forgets every quest: the stored lists, the banner's waiting updates and the active quest.
class CheatClearQuests final : public CheatCommand
{
public:
    static constexpr const char* Name = "CheatClearQuests";

    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    void Apply();

private:
    UI::OverlayManager* _overlayManager = nullptr;
    GameLogic::Player::QuestManager* _questManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::Prefs* _prefs = nullptr;
};

} // namespace Cindervault::Cheats
