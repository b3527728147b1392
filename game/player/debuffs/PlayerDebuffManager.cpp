/*
 * Keeps the hero's active debuffs, at most one per type, and drives them by signals: the end of a
 * monster's turn counts them all, a monster's death clears them. A new debuff is listed, shown on
 * the panel, started and announced, in that order. While the panel is unavailable its type waits
 * in a second list until the panel reports itself. Handlers may call back into this class, so the
 * loops that run them work on copies.
 */
#include "game/player/debuffs/PlayerDebuffManager.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/player/debuffs/IDebuffEffects.h"
#include "game/player/debuffs/IDebuffPanel.h"
#include "game/player/debuffs/IDebuffPanelProvider.h"
#include "game/player/debuffs/PlayerDebuffBase.h"
#include "game/player/debuffs/PlayerDebuffBleeding.h"
#include "game/player/vitals/PlayerAttributeManager.h"

#include <algorithm>
#include <charconv>

namespace Cindervault::GameLogic::Player
{

using GlobalEnums::DebuffType;

PlayerDebuffManager::~PlayerDebuffManager() = default;

void PlayerDebuffManager::Inject(Engine::Container& container)
{
    _container = &container;
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _attributeManager = &container.Resolve<PlayerAttributeManager>();
    // Optional until the battle effects join the scene: the debuffs then act without their effects.
    _effects = container.TryResolve<IDebuffEffects>();
}

void PlayerDebuffManager::Start()
{
    // Dropping the old subscriptions first lets Start run again without counting each turn twice.
    _subscriptions.Clear();
    _subscriptions.Add(
        _signalBus->SubscribeScoped<GameEvents::MonsterTurnEndedSignal>([this] { UpdateDebuffTurns(); }));
    _subscriptions.Add(
        _signalBus->SubscribeScoped<GameEvents::MonsterDeathSignal>([this] { RemoveAllDebuffs(); }));
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::PanelShowSignal>(
        [this](const GameEvents::PanelShowSignal& signal)
        {
            if (signal.PanelType == GlobalEnums::PanelType::DebuffPanel)
                OnDebuffPanelShown();
        }));
}

IDebuffPanelProvider* PlayerDebuffManager::PanelProvider()
{
    // The panel belongs to the HUD, which may be bound after the debuffs, and a scene without a HUD has none.
    if (!_panelProvider && _container)
        _panelProvider = _container->TryResolve<IDebuffPanelProvider>();
    return _panelProvider;
}

std::shared_ptr<PlayerDebuffBase>
PlayerDebuffManager::CreatePlayerDebuff(const Storages::Datas::CardDebuffData& debuffData)
{
    // Bleeding is the one type with an action of its own. The others just count turns and hold a
    // value for the query methods.
    if (debuffData.debuff_type == DebuffType::Bleeding)
        return std::make_shared<PlayerDebuffBleeding>(debuffData, _attributeManager, _effects);
    return std::make_shared<PlayerDebuffBase>(debuffData);
}

// The pointer is borrowed and stays good only while the debuff is in the list.
PlayerDebuffBase* PlayerDebuffManager::FindDebuff(DebuffType debuffType) const
{
    for (const auto& debuff : _debuffs)
        if (debuff->DebuffType() == debuffType)
            return debuff.get();
    return nullptr;
}

void PlayerDebuffManager::AddDebuff(const Storages::Datas::CardDebuffData& debuffData)
{
    const DebuffType type = debuffData.debuff_type;
    if (auto* active = FindDebuff(type))
    {
        // Defence and Buff add up: 2 turns left plus a duration of 3 gives 5, while the value
        // stays that of the first. Any other type already active ignores the new one, with no
        // signal.
        if (type == DebuffType::Defence || type == DebuffType::Buff)
        {
            active->ChangeDebuffTurns(debuffData.debuff_duration);
            _signalBus->Fire(GameEvents::DebuffChangedSignal(type, active->TurnsLeft()));
        }
        return;
    }

    auto debuff = CreatePlayerDebuff(debuffData);
    // Listed before the panel is asked for, because OnDebuffPanelShown finds waiting debuffs
    // through this list.
    _debuffs.push_back(debuff);
    ShowOnPanel(*debuff);
    debuff->OnDebuffStart();
    _signalBus->Fire(GameEvents::DebuffAddedSignal(type));
}

void PlayerDebuffManager::ShowOnPanel(const PlayerDebuffBase& debuff)
{
    auto* provider = PanelProvider();
    IDebuffPanel* panel = provider ? provider->GetOrCreateDebuffPanel() : nullptr;
    if (!panel)
    {
        // The debuff acts all the same; its item follows once the panel has loaded.
        if (std::ranges::find(_debuffsAwaitingPanel, debuff.DebuffType()) == _debuffsAwaitingPanel.end())
            _debuffsAwaitingPanel.push_back(debuff.DebuffType());
        return;
    }
    panel->AddDebuff(debuff.DebuffData());
}

void PlayerDebuffManager::OnDebuffPanelShown()
{
    if (_debuffsAwaitingPanel.empty())
        return;
    // The waiting list is emptied before the panel is requested. A show signal raised inside that
    // request then finds nothing to do, instead of adding the same items twice.
    auto awaiting = std::move(_debuffsAwaitingPanel);
    _debuffsAwaitingPanel.clear();
    auto* provider = PanelProvider();
    IDebuffPanel* panel = provider ? provider->GetOrCreateDebuffPanel() : nullptr;
    if (!panel)
    {
        // Still no panel, so the types go back to wait for the next show signal.
        _debuffsAwaitingPanel = std::move(awaiting);
        return;
    }
    // A type whose debuff has gone in the meantime is passed over.
    for (auto type : awaiting)
        if (const auto* debuff = FindDebuff(type))
        {
            // The item shows the turns left now, not the turns the debuff started with.
            auto shown = debuff->DebuffData();
            shown.debuff_duration = debuff->TurnsLeft();
            panel->AddDebuff(shown);
        }
}

void PlayerDebuffManager::RemoveDebuff(DebuffType debuffType)
{
    if (const auto* debuff = FindDebuff(debuffType))
        RemoveDebuff(*debuff);
}

void PlayerDebuffManager::RemoveDebuff(const PlayerDebuffBase& playerDebuff)
{
    // The exact object is looked for first; failing that, the one with the same type is taken, so
    // a separate object of that type also works as a key.
    auto found =
        std::ranges::find_if(_debuffs, [&](const auto& debuff) { return debuff.get() == &playerDebuff; });
    if (found == _debuffs.end())
        found = std::ranges::find_if(_debuffs, [&](const auto& debuff)
                                     { return debuff->DebuffType() == playerDebuff.DebuffType(); });
    if (found == _debuffs.end())
        return;
    // This copy keeps the debuff alive after the erase, as the argument may refer to that very
    // object. OnDebuffEnd thus runs on a debuff that is already off the list. No expiry signal is
    // fired here; UpdateDebuffTurns sends it.
    auto removed = *found;
    _debuffs.erase(found);
    std::erase(_debuffsAwaitingPanel, removed->DebuffType());
    removed->OnDebuffEnd();
}

bool PlayerDebuffManager::HasDebuff(DebuffType debuffType) const
{
    return FindDebuff(debuffType) != nullptr;
}

std::string PlayerDebuffManager::GetDebuffValue(DebuffType debuffType) const
{
    const auto* debuff = FindDebuff(debuffType);
    return debuff ? debuff->Value() : "0";
}

// An absent debuff gives an empty text and false, where GetDebuffValue gives "0".
bool PlayerDebuffManager::TryGetDebuffValue(DebuffType debuffType, std::string& value) const
{
    const auto* debuff = FindDebuff(debuffType);
    value = debuff ? debuff->Value() : "";
    return debuff != nullptr;
}

bool PlayerDebuffManager::TryGetDebuffIntValue(DebuffType debuffType, int& value) const
{
    value = 0;
    const auto* debuff = FindDebuff(debuffType);
    if (!debuff)
        return false;
    const std::string& text = debuff->Value();
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be an integer in range: "12" gives 12, while "12.5" stops at the point
    // and fails, leaving value at 0.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return false;
    value = parsed;
    return true;
}

void PlayerDebuffManager::RemoveAllDebuffs()
{
    // The list is emptied before the signals go out, so a listener asking HasDebuff already gets
    // false.
    auto cleared = std::move(_debuffs);
    _debuffs.clear();
    _debuffsAwaitingPanel.clear();
    for (const auto& debuff : cleared)
        _signalBus->Fire(GameEvents::DebuffExpiredSignal(debuff->DebuffType()));
}

void PlayerDebuffManager::UpdateDebuffTurns()
{
    // Counting can change the hero's Health, and a reaction to that may alter the list. The copy
    // keeps the loop and its debuffs valid.
    const auto counted = _debuffs;
    for (const auto& debuff : counted)
        debuff->UpdateDebuffTurns();

    // Gathered from the live list, so a debuff already removed during counting does not expire a
    // second time.
    std::vector<std::shared_ptr<PlayerDebuffBase>> expired;
    for (const auto& debuff : _debuffs)
        if (debuff->TurnsLeft() <= 0)
            expired.push_back(debuff);
    for (const auto& debuff : expired)
    {
        // Removed before its signal, so listeners no longer find it. The expired list still holds
        // it for reading the type.
        RemoveDebuff(*debuff);
        _signalBus->Fire(GameEvents::DebuffExpiredSignal(debuff->DebuffType()));
    }

    // Another copy, since a listener may add or remove debuffs while these signals run.
    const auto remaining = _debuffs;
    for (const auto& debuff : remaining)
        _signalBus->Fire(GameEvents::DebuffChangedSignal(debuff->DebuffType(), debuff->TurnsLeft()));
}

// The pointers are borrowed and must not be kept beyond the next change to the debuffs.
std::vector<const PlayerDebuffBase*> PlayerDebuffManager::ActiveDebuffs() const
{
    std::vector<const PlayerDebuffBase*> active;
    for (const auto& debuff : _debuffs)
        active.push_back(debuff.get());
    return active;
}

} // namespace Cindervault::GameLogic::Player
