/*
 * Keeps the game's signals in one compile-time table and declares them on the signal bus from it.
 * InstallBindings binds the bus, resolves it and hands it to DeclareSignals, which runs each
 * entry's Declare function in table order. Declarations exposes the same table for reading without
 * a bus, so a new signal needs just one more entry.
 */
#include "game/composition/installers/SignalInstaller.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/foundation/signals/GameSignals.h"

#include <array>

namespace Cindervault::Installers
{

namespace
{

using namespace GameEvents;
using D = SignalDeclaration;

// The three drag signals are required: a battle scene always has the drag-and-drop manager and the zones
// listening, so a drag nobody hears is a wiring fault worth a warning.
constexpr std::array GameSignalDeclarations = {
    D::Optional<LevelLoadedSignal>(),
    D::Optional<PlayerDeathSignal>(),
    D::Optional<RoomStartedLoadingSignal>(),
    D::Optional<RoomLoadedSignal>(),
    D::Optional<RoomChangedSignal>(),
    D::Optional<RoomPassedSignal>(),
    D::Optional<LevelChangedSignal>(),
    D::Optional<LanguageChangedSignal>(),
    D::Optional<InternetConnectionChangedSignal>(),
    D::Optional<PurchaseModuleInitializedSignal>(),
    D::Required<CardBeginDragSignal>(),
    D::Required<CardEndDragSignal>(),
    D::Required<CardChangedZoneSignal>(),
    D::Optional<ShowCardPriceSignal>(),
    D::Optional<CardForceRemovedSignal>(),
    D::Optional<DropZoneMaxCardsChangedSignal>(),
    D::Optional<CardMemoryAppliedSignal>(),
    D::Optional<WindowShowSignal>(),
    D::Optional<WindowHideSignal>(),
    D::Optional<PanelShowSignal>(),
    D::Optional<PanelHideSignal>(),
    D::Optional<HidePanelButtonPressedSignal>(),
    D::Optional<AttributeChangedSignal>(),
    D::Optional<MaxAttributeChangedSignal>(),
    D::Optional<NextMoveAttributeChangedSignal>(),
    D::Optional<ResourceChangedSignal>(),
    D::Optional<PlayerEquipmentChangedSignal>(),
    D::Optional<PlayerStatChangedSignal>(),
    D::Optional<PlayerLevelChangedSignal>(),
    D::Optional<PlayerPerkChangedSignal>(),
    D::Optional<ComboCountChangedSignal>(),
    D::Optional<ComboValueChangedSignal>(),
    D::Optional<ComboTimeChangedSignal>(),
    D::Optional<DebuffChangedSignal>(),
    D::Optional<DebuffExpiredSignal>(),
    D::Optional<DebuffAddedSignal>(),
    D::Optional<UltimateProgressUpdateSignal>(),
    D::Optional<MonsterAppearSignal>(),
    D::Optional<MonsterDeathSignal>(),
    D::Optional<QuestStartedSignal>(),
    D::Optional<QuestInProgressSignal>(),
    D::Optional<QuestCompletedSignal>(),
    D::Optional<QuestClaimedSignal>(),
    D::Optional<PlayerTurnEndedSignal>(),
    D::Optional<MonsterTurnEndedSignal>(),
};

} // namespace

// The span points into a constexpr array with static storage, so it stays valid for the whole run
// and the caller owns nothing.
std::span<const SignalDeclaration> SignalInstaller::Declarations()
{
    return GameSignalDeclarations;
}

// Works on a bus that the caller supplies, so the signals can be declared without a container.
// InstallBindings already calls it for the container's bus.
void SignalInstaller::DeclareSignals(Engine::SignalBus& bus)
{
    // Declare is called without a null test because Required and Optional both fill it. An entry
    // built in any other way has to fill it too.
    for (const auto& declaration : GameSignalDeclarations)
        declaration.Declare(bus);
}

void SignalInstaller::InstallBindings(Engine::Container& container)
{
    // Has to come before the Resolve below, which asks for this binding. TutorialInstaller later
    // resolves the bus as well, to add its own signals.
    container.Bind<Engine::SignalBus>();
    DeclareSignals(container.Resolve<Engine::SignalBus>());
}

} // namespace Cindervault::Installers
