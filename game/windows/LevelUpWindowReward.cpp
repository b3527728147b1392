/*
 * Turns one drop row into a visible reward and, in a separate step, into a gain for the player.
 * Configure clears the old state, copies the row into at most one of _container and _resource and
 * fills the matching parts; ClaimReward later reads only those copies and the drawn amount. Parts
 * and services are tested before use, so a row can still be set up when some of them are absent.
 */
#include "game/windows/LevelUpWindowReward.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/foundation/EnumReflection.h"
#include "game/foundation/RandomizationExtensions.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"

#include <algorithm>
#include <cctype>

namespace Cindervault::UI
{

using namespace Storages::Datas;

void LevelUpWindowReward::SetParts(Parts parts)
{
    _parts = std::move(parts);
}

void LevelUpWindowReward::Inject(Engine::Container& container)
{
    _icons = container.TryResolve<Libraries::IconsLibrary>();
    _localization = container.TryResolve<Storages::LocalizationConfigStorage>();
    _saveLoadManager = container.TryResolve<SaveLoadLogic::SaveLoadManager>();
    _playerProfile = container.TryResolve<GameLogic::Player::PlayerProfile>();
    _playerCards = container.TryResolve<GameLogic::Player::PlayerCards>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
}

void LevelUpWindowReward::Configure(const DropConfigDetails& dropDetails)
{
    // A view can be configured again, so the old reward goes first; otherwise a container left
    // from the last use would be claimed in place of a new resource.
    _container.reset();
    _resource.reset();
    _resourceValue.clear();
    if (_parts.ContainerContent)
        _parts.ContainerContent->SetActive(false);
    if (_parts.ResourceContent)
        _parts.ResourceContent->SetActive(false);

    // An Exp resource fails this test and is no container row either, so nothing is stored: the
    // object is hidden and claiming it does nothing.
    if (const auto* resource = dynamic_cast<const DropConfigResourceDetails*>(&dropDetails);
        resource && resource->resource_type != GlobalEnums::ResourceType::Exp)
        ConfigureResource(*resource);
    else if (const auto* container = dynamic_cast<const DropConfigContainerCardsDetails*>(&dropDetails))
        ConfigureContainer(*container);

    Object().SetActive(HasReward());
}

void LevelUpWindowReward::ConfigureContainer(const DropConfigContainerCardsDetails& details)
{
    _container = details;
    if (_parts.RewardImage && _icons)
        if (auto sprite = _icons->HandZoneSprites.Get(details.container_type))
            _parts.RewardImage->SetSprite(*sprite);
    // The text key is the type's name in lower case: Backpack would give label_backpack. The cast
    // to unsigned char is needed because tolower is undefined for negative char values.
    std::string nameKey = "label_";
    for (char c : std::string(GlobalEnums::ToString(details.container_type)))
        nameKey += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (_parts.ContainerNameText)
        _parts.ContainerNameText->SetText(_localization ? _localization->GetText(nameKey) : nameKey);
    if (_parts.ContainerCardLabel)
    {
        // The amount replaces the first {0}: with +{0} and 5 the label reads +5. A text without
        // the mark is shown unchanged.
        const std::string format = _localization ? _localization->GetText(LabelContainerCardsKey) : "+{0}";
        std::string label = format;
        if (const auto at = label.find("{0}"); at != std::string::npos)
            label.replace(at, 3, std::to_string(details.add_amount));
        _parts.ContainerCardLabel->SetText(label);
    }
    if (_parts.ContainerContent)
        _parts.ContainerContent->SetActive(true);
}

// Only the first entry of resource_value is used, and an empty list gives the text 0, which is
// then both shown and claimed.
void LevelUpWindowReward::ConfigureResource(const DropConfigResourceDetails& details)
{
    _resource = details;
    // Drawn once here so the amount shown is the amount claimed.
    _resourceValue =
        details.resource_value.empty()
            ? std::string("0")
            : Utils::RandomizationExtensions::GetRandomValue(details.resource_value.front().resource_value);
    if (_parts.ResourceImage && _icons)
        if (auto sprite = _icons->ResourceParticleIcons.Get(details.resource_type))
            _parts.ResourceImage->SetSprite(*sprite);
    if (_parts.ResourceCount)
        _parts.ResourceCount->SetText(_resourceValue);
    if (_parts.ResourceContent)
        _parts.ResourceContent->SetActive(true);
}

// Call once for each Configure: the copies stay set, so a second call pays again.
void LevelUpWindowReward::ClaimReward()
{
    if (_container && _playerCards && _playerCards->GetPlayerCardsSaveData() &&
        _playerCards->GetPlayerCardsSaveData()->inventorySaveData)
    {
        SaveLoadLogic::InventorySaveDataExtensions::ChangeContainerMaxCards(
            _playerCards->GetInventorySaveData(), _container->container_type, _container->add_amount);
        // The limit is raised before the signal, so listeners already find the new one, and the
        // save comes after both.
        if (_signalBus)
            _signalBus->Fire(GameEvents::DropZoneMaxCardsChangedSignal(_container->container_type));
        if (_saveLoadManager)
            _saveLoadManager->SavePlayerCards(false);
    }
    else if (_resource && _playerProfile)
    {
        _playerProfile->ChangeResource(_resource->resource_type, _resourceValue, true);
    }
}

} // namespace Cindervault::UI
