/*
 * Gives battle tests config tables made from text, a clock that moves only on request, and the
 * signals they need declared. A test loads text through FakeTables, binds the storages into its
 * container, and moves time with VirtualTime, which ticks the scheduler once per clock frame. The
 * text source is class-wide, so a second live FakeTables would take it over from the first.
 */
#pragma once

#include "engine/async/Scheduler.h"
#include "engine/core/GameClock.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/data/ComboConfigStorage.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/data/PlayerUltimatesConfigStorage.h"
#include "game/foundation/signals/GameSignals.h"
#include "game/foundation/signals/UISignals.h"

#include <map>
#include <string>

namespace BattleTestSupport
{

// Table texts injected by name ("Combo" -> JSON); every class-wide table is dropped again afterwards.
class FakeTables
{
public:
    FakeTables()
    {
        UnloadAll();
        // The source holds a pointer to this object, so the destructor has to clear it before the
        // texts go away. A path with no text reads as an empty string.
        Cindervault::Storages::ConfigStorage::SetTextSource(
            [this](const std::string& path)
            {
                auto found = _texts.find(path);
                return found == _texts.end() ? std::string() : found->second;
            });
    }
    ~FakeTables()
    {
        Cindervault::Storages::ConfigStorage::SetTextSource({});
        UnloadAll();
    }
    FakeTables(const FakeTables&) = delete;
    FakeTables& operator=(const FakeTables&) = delete;

    void Bind(Engine::Container& container)
    {
        container.BindInstance(Combo);
        container.BindInstance(General);
        container.BindInstance(Ultimates);
    }

    // The text must be stored before Configure asks for it. Loading again replaces the earlier
    // text of that file.
    template <typename Storage> void Load(Storage& storage, std::string text)
    {
        _texts["Configs/" + storage.FileName()] = std::move(text);
        storage.Configure();
    }

    Cindervault::Storages::ComboConfigStorage Combo;
    Cindervault::Storages::GeneralConfigStorage General;
    Cindervault::Storages::PlayerUltimatesConfigStorage Ultimates;

private:
    void UnloadAll()
    {
        Combo.Unload();
        General.Unload();
        Ultimates.Unload();
    }

    std::map<std::string, std::string> _texts;
};

// Virtual time: a second of game time costs sixty ticks and no waiting.
struct VirtualTime
{
    VirtualTime() { Clock.SetVirtual(true); }

    void AdvanceSeconds(double seconds)
    {
        // Adding 0.5 before the cast rounds to the nearest frame, so a quotient of 59.999 gives 60
        // and not 59.
        const int frames = static_cast<int>(seconds / Clock.Step() + 0.5);
        for (int i = 0; i < frames; ++i)
        {
            // The clock moves first so that the tick sees the new frame's time.
            Clock.Advance(0);
            Scheduler.Tick();
        }
    }

    Engine::GameClock Clock;
    Engine::Scheduler Scheduler{Clock};
    Engine::Scheduler::Scope SchedulerScope{Scheduler};
};

// Call this before subscribing or injecting. Subscribers are optional so that a test can fire a
// signal after its last listener has left.
inline void DeclareBattleSignals(Engine::SignalBus& bus)
{
    using namespace Cindervault::GameEvents;
    bus.DeclareSignal<ComboCountChangedSignal>().OptionalSubscriber();
    bus.DeclareSignal<ComboValueChangedSignal>().OptionalSubscriber();
    bus.DeclareSignal<ComboTimeChangedSignal>().OptionalSubscriber();
    bus.DeclareSignal<WindowShowSignal>().OptionalSubscriber();
    bus.DeclareSignal<MonsterDeathSignal>().OptionalSubscriber();
    bus.DeclareSignal<LevelLoadedSignal>().OptionalSubscriber();
    bus.DeclareSignal<CardChangedZoneSignal>().OptionalSubscriber();
    bus.DeclareSignal<UltimateProgressUpdateSignal>().OptionalSubscriber();
    bus.DeclareSignal<PlayerStatChangedSignal>().OptionalSubscriber();
}

} // namespace BattleTestSupport
