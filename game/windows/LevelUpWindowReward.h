/*
 * Declares a reward row that is set up and paid out in two steps. Configure stores what the row
 * stands for, HasReward tells whether anything was stored, and ClaimReward pays from that stored
 * state, so it must follow Configure. The object can be reused, as each Configure replaces what
 * the last one left.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DropDatas.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <optional>

#include <string>

namespace Engine
{
class Container;
class SignalBus;
} // namespace Engine

namespace Cindervault
{
namespace Libraries
{
class IconsLibrary;
}
namespace Storages
{
class LocalizationConfigStorage;
}
namespace SaveLoadLogic
{
class SaveLoadManager;
}
namespace GameLogic::Player
{
class PlayerProfile;
class PlayerCards;
} // namespace GameLogic::Player
} // namespace Cindervault

namespace Cindervault::UI
{

// One reward of a new level: a bigger inventory container or an amount of gold or crystals.
class LevelUpWindowReward : public Engine::Component, public Installers::ISceneInjectable
{
public:
    // Key of a text with a {0} mark for the added amount; without a localization service +{0} is
    // used instead.
    static constexpr const char* LabelContainerCardsKey = "label_reward_container_cards";

    // Two sets of parts share one view: the first four serve a container reward, the last three a
    // resource.
    struct Parts
    {
        Engine::Ref<Engine::GameObject> ContainerContent;
        Engine::Ref<Engine::Image> RewardImage;
        Engine::Ref<Engine::Text> ContainerNameText;
        Engine::Ref<Engine::Text> ContainerCardLabel;
        Engine::Ref<Engine::GameObject> ResourceContent;
        Engine::Ref<Engine::Image> ResourceImage;
        Engine::Ref<Engine::Text> ResourceCount;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;

    void Configure(const Storages::Datas::DropConfigDetails& dropDetails);
    void ClaimReward();

    // False before the first Configure and after one whose row is neither a container nor a
    // resource other than Exp.
    bool HasReward() const { return _container || _resource; }
    const std::string& ResourceValue() const { return _resourceValue; }

private:
    void ConfigureContainer(const Storages::Datas::DropConfigContainerCardsDetails& details);
    void ConfigureResource(const Storages::Datas::DropConfigResourceDetails& details);

    Parts _parts;
    // Copies, so a claim never reads a row the storage may have replaced since.
    std::optional<Storages::Datas::DropConfigContainerCardsDetails> _container;
    std::optional<Storages::Datas::DropConfigResourceDetails> _resource;
    // The drawn amount as text; empty for a container reward.
    std::string _resourceValue;

    // Borrowed services, null until Inject finds them.
    Libraries::IconsLibrary* _icons = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    GameLogic::Player::PlayerCards* _playerCards = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace Cindervault::UI
