#pragma once

#include "engine/signals/SubscriptionSet.h"
#include "game/data/CardEffectDatas.h"
#include "game/player/profile/IPlayerDebuffManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Container;
class SignalBus;
} // namespace Engine

namespace Cindervault::GameLogic::Player
{

class IDebuffEffects;
class IDebuffPanelProvider;
class PlayerAttributeManager;
class PlayerDebuffBase;

// The effects lying on the hero, at most one of each type, counted down at the end of every monster turn
// and all cleared when the monster dies or is left. Not saved: they last only while the app runs.
class PlayerDebuffManager final : public IPlayerDebuffManager
{
public:
    PlayerDebuffManager() = default;
    ~PlayerDebuffManager() override;
    PlayerDebuffManager(const PlayerDebuffManager&) = delete;
    PlayerDebuffManager& operator=(const PlayerDebuffManager&) = delete;

    void Inject(Engine::Container& container);
    // Subscribes to the battle's turn and death signals.
    void Start();

    void AddDebuff(const Storages::Datas::CardDebuffData& debuffData);
    void RemoveDebuff(GlobalEnums::DebuffType debuffType);
    void RemoveDebuff(const PlayerDebuffBase& playerDebuff);
    bool HasDebuff(GlobalEnums::DebuffType debuffType) const override;
    std::string GetDebuffValue(GlobalEnums::DebuffType debuffType) const override;
    bool TryGetDebuffValue(GlobalEnums::DebuffType debuffType, std::string& value) const;
    bool TryGetDebuffIntValue(GlobalEnums::DebuffType debuffType, int& value) const;
    void RemoveAllDebuffs();
    void UpdateDebuffTurns();

    // In order of addition.
    std::vector<const PlayerDebuffBase*> ActiveDebuffs() const;

private:
    std::shared_ptr<PlayerDebuffBase> CreatePlayerDebuff(const Storages::Datas::CardDebuffData& debuffData);
    PlayerDebuffBase* FindDebuff(GlobalEnums::DebuffType debuffType) const;
    IDebuffPanelProvider* PanelProvider();
    void ShowOnPanel(const PlayerDebuffBase& debuff);
    void OnDebuffPanelShown();

    // Shared, so that a count going over them survives a handler that clears the list meanwhile.
    std::vector<std::shared_ptr<PlayerDebuffBase>> _debuffs;
    // Debuffs that could not be put on the panel yet because it was still loading.
    std::vector<GlobalEnums::DebuffType> _debuffsAwaitingPanel;

    Engine::Container* _container = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    PlayerAttributeManager* _attributeManager = nullptr;
    IDebuffEffects* _effects = nullptr;
    IDebuffPanelProvider* _panelProvider = nullptr;
    // Last, so it is released first: no handler runs on a half-destroyed manager.
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::GameLogic::Player
