/*
 * Builds a tab header's title from the saved container and switches the header between its opened
 * and closed look. UpdateCardsCount is the centre: Initialize, a language change and the
 * controller's UpdateTab all lead to it, and it brings the container's bonus slots in line with
 * the active perk before it writes the text. Inject has to run before Initialize for the first
 * title to appear, since without the player's cards the refresh returns early. A click goes to the
 * controller, which decides what opens and calls back ChangeButtonState.
 */
#include "game/hud/BottomCardsPanelTabButton.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/EnumExtensions.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/hud/BottomCardsPanelTabController.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/perks/PlayerPerksManager.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/ui/ClickBinding.h"

#include <fmt/format.h>

namespace Cindervault::UI
{

using Inventory = SaveLoadLogic::InventorySaveDataExtensions;

void BottomCardsPanelTabButton::SetParts(Parts parts)
{
    _parts = std::move(parts);
    // Only the closed look is clickable, so an open tab does not select itself. Before Initialize
    // there is no controller and a click does nothing.
    BindClick(_parts.ClosedStateButton.Get(), *this,
              [](BottomCardsPanelTabButton& self)
              {
                  if (self._tabController)
                      self._tabController->SelectTab(self);
              });
}

void BottomCardsPanelTabButton::Inject(Engine::Container& container)
{
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _playerCards = &container.Resolve<GameLogic::Player::PlayerCards>();
    _perksManager = &container.Resolve<GameLogic::Player::PlayerPerksManager>();
    _saveLoadManager = &container.Resolve<SaveLoadLogic::SaveLoadManager>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    // Subscribes once even if Inject runs again.
    if (_subscriptions.Empty())
        _subscriptions.Add(
            _signalBus->SubscribeScoped<GameEvents::LanguageChangedSignal>([this] { UpdateCardsCount(); }));
}

void BottomCardsPanelTabButton::Initialize(BottomCardsPanelTabController& controller,
                                           GlobalEnums::DropZoneType dropZoneType)
{
    _tabController = &controller;
    _dropZoneType = dropZoneType;
    UpdateCardsCount();
}

void BottomCardsPanelTabButton::UpdateCardsCount()
{
    // Before injection, without save data or without a zone type, the title is left as it is.
    if (!_playerCards || !_playerCards->GetPlayerCardsSaveData() ||
        _dropZoneType == GlobalEnums::DropZoneType::None)
        return;
    auto& inventory = _playerCards->GetInventorySaveData();
    const auto* cards = Inventory::GetContainerCards(inventory, _dropZoneType);
    const int count = cards ? static_cast<int>(cards->size()) : 0;
    const int bonus =
        static_cast<int>(_perksManager->GetActivePerkValue(Utils::EnumExtensions::ToPerkType(_dropZoneType)));
    // The stored bonus is changed by the difference: with 2 stored and a perk value of 5, 3 is
    // added. It is written before the signal fires, because the panel answers by refreshing this
    // same header, and that second pass must find the values equal and stop.
    if (const int current = Inventory::GetContainerAdditionalCards(inventory, _dropZoneType);
        bonus != current)
    {
        Inventory::ChangeContainerAdditionalCards(inventory, _dropZoneType, bonus - current);
        _signalBus->Fire(GameEvents::DropZoneMaxCardsChangedSignal(_dropZoneType));
        _saveLoadManager->SavePlayerCards(false);
    }
    // Read after the bonus was applied, so the title shows the new capacity at once.
    const int capacity = Inventory::GetContainerMaxCards(inventory, _dropZoneType);
    const std::string counts = fmt::format("({0}/{1})", count, capacity);
    std::string title = _localization ? _localization->GetText(_parts.TextKey) : std::string();
    // With 3 cards and room for 8, the text "Cards {0}" becomes "Cards (3/8)". A text without the
    // placeholder is shown unchanged.
    if (const auto at = title.find("{0}"); at != std::string::npos)
        title.replace(at, 3, counts);
    if (auto* text = _parts.TabText.Get())
        text->SetText(title);
    // The counts can change the title's length, so the header is laid out again right away.
    Engine::LayoutRebuilder::ForceRebuildImmediate(Object().Transform());
}

void BottomCardsPanelTabButton::ChangeButtonState(bool isOpen)
{
    if (auto* opened = _parts.OpenedState.Get())
        opened->SetActive(isOpen);
    if (auto* closed = _parts.ClosedState.Get())
        closed->SetActive(!isOpen);
    if (isOpen)
        Engine::LayoutRebuilder::ForceRebuildImmediate(Object().Transform());
}

// Read from the opened look itself rather than from a separate flag; a header without that object
// counts as closed.
bool BottomCardsPanelTabButton::IsOpened() const
{
    const auto* opened = _parts.OpenedState.Get();
    return opened && opened->ActiveSelf();
}

} // namespace Cindervault::UI
