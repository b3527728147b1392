#pragma once

#include "engine/signals/ScopedSubscription.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/player/cards/PlayerCards.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine
{
class Button;
class Image;
} // namespace Engine

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::Utils::Modules
{
class AudioModule;
class IFloatingMessageService;
} // namespace Cindervault::Utils::Modules

namespace Cindervault::UI
{
class UIManager;
}

namespace Cindervault::GameLogic
{

// Lies over the hero: potions and healing spells dropped on it act on the hero, weapons and armour are put
// on. A tap on the hero opens the hero's sheet, except while any card is dragged. Cards that would do
// nothing here (a poison, a damage spell) go back, never used up.
class IPlayerEquipmentSlot;

class DropZonePlayerController : public DropZoneController
{
public:
    struct Parts
    {
        Engine::Image* DropZoneImage = nullptr;
        Engine::Button* Button = nullptr; // the hero button, may be absent
        std::vector<GlobalEnums::CardPotionType> SupportedPotions{GlobalEnums::CardPotionType::Heal,
                                                                  GlobalEnums::CardPotionType::Mana,
                                                                  GlobalEnums::CardPotionType::Energy};
        std::vector<GlobalEnums::CardSpellType> SupportedSpells{GlobalEnums::CardSpellType::Heal};
    };

    // The kinds a hero zone takes.
    static std::vector<GlobalEnums::CardType> HeroCardTypes();

    DropZonePlayerController(Settings settings, Parts parts)
        : DropZoneController(std::move(settings)), _parts(std::move(parts))
    {
        SetHitAreaImage(_parts.DropZoneImage);
    }

    // The hero's zone over the portrait, above its face, with a clear hit area; the button is the
    // portrait's own, which the zone answers.
    static DropZonePlayerController& Build(Engine::GameObject& portrait, Engine::Button* button);

    void Inject(Engine::Container& container) override;

    virtual bool IsNeedHandleDrag(const Cards::CardBase* card) const;
    void ChangeButtonState(bool isActive);
    void OnPlayerButtonClick();

    void OnDrop(Engine::PointerEventData& eventData) override;

protected:
    void SetUpZone() override;
    void OnCardBeginDrag(const GameEvents::CardBeginDragSignal& signal) override;
    void OnCardEndDrag() override;

    // The dragged card, when a drag runs and its kind is one the zone takes.
    Cards::CardBase* DroppedCard() const;
    void ShowFloatingMessageAndHide(const std::string& text);
    std::string Text(std::string_view key) const;
    // Whether the backpack has places for the worn items an equip would move there. The dragged card frees
    // its own place when it comes from the backpack.
    bool HasBackpackRoomFor(std::size_t itemsToMove) const;
    void ShowBackpackFull();
    void SpawnIntoBackpack(const Player::PlayerCards::BlockingCards& items);
    void PlayEquipSound();

    // The slots of the hero's sheet: the slot item on the same object, redrawn after every change of the
    // equipment of its kind.
    void SubscribeSlotRefresh(GlobalEnums::CardType equipmentType);
    void UpdateSlot();
    // How an equip on a slot ends once the player's cards answered: spent on success; refused with the
    // message without blockers; with blockers, swapped by `change` (given how many worn items leave) and
    // the worn items spawned into the backpack, only when it has room for them.
    void FinishSlotEquip(bool isAdded, Player::PlayerCards::BlockingCards blocking,
                         const std::string& message, const std::function<bool(std::size_t)>& change);
    void OnDestroy() override;

    IPlayerEquipmentSlot* SlotItem = nullptr;

    Parts _parts;
    Player::PlayerCards* PlayerCards = nullptr;
    UI::UIManager* UiManager = nullptr;
    Utils::Modules::IFloatingMessageService* FloatingMessages = nullptr;
    const Storages::LocalizationConfigStorage* Localization = nullptr;
    Utils::Modules::AudioModule* AudioModule = nullptr;

private:
    void EquipOnHero(Cards::CardBase& card);

    Engine::ScopedSubscription _slotSubscription;
};

} // namespace Cindervault::GameLogic
