/*
 * Lets the hero drink potions, cast spells and put on equipment from dropped cards, and gives slot
 * zones the shared steps for swapping worn items. A drag first disables the hero button, then
 * opens the hit area if the card fits; its end reverses both. OnDrop checks the card and sends it
 * to its branch, which either uses it up or refuses it. Slot zones subscribe to equipment changes
 * and finish through FinishSlotEquip, which checks the backpack before anything worn is moved.
 */
#include "game/battle/zones/DropZonePlayerController.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/cards/CardArmor.h"
#include "game/battle/cards/CardPotion.h"
#include "game/battle/cards/CardSpell.h"
#include "game/battle/cards/CardWeapon.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/IPlayerEquipmentSlot.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/modules/AudioModule.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/EquipmentReplaceWindowArgs.h"

#include <algorithm>

namespace Cindervault::GameLogic
{

using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;

// This is the coarse filter by card type; IsNeedHandleDrag then narrows potions and spells down to
// the supported kinds.
std::vector<CardType> DropZonePlayerController::HeroCardTypes()
{
    return {CardType::Potion, CardType::Spell, CardType::Weapon, CardType::Armor};
}

// The clear image starts with its raycast target off, so taps reach the portrait's button until a
// fitting drag switches the zone on. The button may be null, and its users check for that.
DropZonePlayerController& DropZonePlayerController::Build(Engine::GameObject& portrait,
                                                          Engine::Button* button)
{
    Engine::GameObject& object = portrait.CreateChild("PlayerDropZone");
    object.Transform().SetAnchors({0, 0}, {1, 1});
    object.Transform().SetSizeDelta({0, 0});
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(Engine::Color::Clear());
    image.SetRaycastTarget(false);
    Settings settings;
    settings.DropZoneType = DropZoneType::Player;
    settings.MaxCardsAmount = 1;
    settings.SupportedCardTypes = HeroCardTypes();
    settings.IsNeedToAddPlaceholder = false;
    Parts parts;
    parts.DropZoneImage = &image;
    parts.Button = button;
    return object.AddComponent<DropZonePlayerController>(std::move(settings), std::move(parts));
}

void DropZonePlayerController::Inject(Engine::Container& container)
{
    PlayerCards = container.TryResolve<Player::PlayerCards>();
    UiManager = container.TryResolve<UI::UIManager>();
    FloatingMessages = container.TryResolve<Utils::Modules::IFloatingMessageService>();
    Localization = container.TryResolve<Storages::LocalizationConfigStorage>();
    AudioModule = container.TryResolve<Utils::Modules::AudioModule>();
    // A panel shown without drag and drop (a window rig, a picture) takes no cards.
    auto* manager = container.TryResolve<DragAndDropManager>();
    auto* signalBus = container.TryResolve<Engine::SignalBus>();
    // Without both services no drag can reach the zone, so its hit area is switched off here
    // instead, leaving the portrait free to be tapped.
    if (manager && signalBus)
        SetServices(*signalBus, *manager, container.TryResolve<Cards::CardsPoolManager>());
    else
        SetHitArea(false);
}

void DropZonePlayerController::SetUpZone()
{
    SetHitArea(false);
    // Each call adds a listener, so the zone should be set up only once.
    if (_parts.Button)
        _parts.Button->OnClick.AddListener([this] { OnPlayerButtonClick(); });
}

// Works through the raycast target of the button's graphic, not the button's own state, so the
// button just stops catching the pointer. Nothing happens without a button or a graphic.
void DropZonePlayerController::ChangeButtonState(bool isActive)
{
    if (!_parts.Button)
        return;
    if (Engine::Graphic* graphic = _parts.Button->TargetGraphic())
        graphic->SetRaycastTarget(isActive);
}

void DropZonePlayerController::OnPlayerButtonClick()
{
    if (!UiManager)
        return;
    // Both calls are started without waiting, so the window does not depend on the panel having
    // finished hiding.
    Engine::Forget(UiManager->HidePanel(GlobalEnums::PanelType::TopPlayerPanel, false));
    Engine::Forget(UiManager->ShowWindow(GlobalEnums::WindowType::PlayerWindow, nullptr, true));
}

bool DropZonePlayerController::IsNeedHandleDrag(const Cards::CardBase* card) const
{
    if (!card)
        return false;
    // An engaged result settles the matter, even when it is false; only an empty one goes on to
    // the weapon and armour test.
    if (const std::optional<bool> consumable =
            IsConsumableOfKinds(card, _parts.SupportedPotions, _parts.SupportedSpells))
        return *consumable;
    return dynamic_cast<const Cards::CardWeapon*>(card) || dynamic_cast<const Cards::CardArmor*>(card);
}

void DropZonePlayerController::OnCardBeginDrag(const GameEvents::CardBeginDragSignal& signal)
{
    // Whatever is dragged, the hero button waits for the drag to end.
    ChangeButtonState(false);
    if (!IsNeedHandleDrag(CardOf(signal.DraggableCardController)))
        return;
    DropZoneController::OnCardBeginDrag(signal);
    SetHitArea(true);
}

// Runs after every drag, whether or not the zone took part, because OnCardBeginDrag disables the
// button for all of them.
void DropZonePlayerController::OnCardEndDrag()
{
    DropZoneController::OnCardEndDrag();
    SetHitArea(false);
    ChangeButtonState(true);
}

Cards::CardBase* DropZonePlayerController::DroppedCard() const
{
    if (!Manager || !Manager->IsDraggingNow() || !IsDraggedCardSupported())
        return nullptr;
    return CardOf(Manager->CurrentDraggedCard());
}

void DropZonePlayerController::OnDrop(Engine::PointerEventData& /*eventData*/)
{
    Cards::CardBase* card = DroppedCard();
    // Null means no drag is running or the card's type is not supported; the drop is then ignored
    // here, without a refusal.
    if (!card)
        return;
    // What would do nothing on the hero (a poison, a damage spell, a potion without a restoring value)
    // goes back, never used up.
    if (!IsNeedHandleDrag(card))
    {
        RefuseDraggedCard();
        return;
    }
    if (auto* potion = dynamic_cast<Cards::CardPotion*>(card))
    {
        // Only attribute info has something to give the hero. The check stands before ApplyCard so
        // that a potion with other or missing info goes back unspent.
        if (!dynamic_cast<const Storages::Datas::CardPotionAttributeInfo*>(
                potion->PotionConfig()->potion_info.get()))
        {
            RefuseDraggedCard();
            return;
        }
        potion->ApplyCard();
        UseUpDraggedCard();
        return;
    }
    if (auto* spell = dynamic_cast<Cards::CardSpell*>(card))
    {
        if (spell->TryApplyCard())
            UseUpDraggedCard();
        else
            RefuseDraggedCard();
        return;
    }
    EquipOnHero(*card);
}

// Tries to put the card on directly. Success uses it up; any failure sends it back first, and then
// either shows the message or, when worn items are in the way, opens the replace window with the
// card and those items. With neither a message nor blockers the card returns silently.
void DropZonePlayerController::EquipOnHero(Cards::CardBase& card)
{
    if (!PlayerCards)
    {
        RefuseDraggedCard();
        return;
    }
    Player::PlayerCards::BlockingCards blocking;
    std::string message;
    if (PlayerCards->TryAddEquipment(&card, blocking, message))
    {
        PlayEquipSound();
        UseUpDraggedCard();
        return;
    }
    // The drag is closed before the window opens, so the choice made there does not rely on a card
    // still being held.
    RefuseDraggedCard();
    if (blocking.empty())
    {
        if (!message.empty() && FloatingMessages)
            FloatingMessages->ShowFloatingMessage(Text(message));
        return;
    }
    if (UiManager)
        Engine::Forget(
            UiManager->ShowWindow(GlobalEnums::WindowType::EquipmentReplaceWindow,
                                  std::make_shared<UI::EquipmentReplaceWindowArgs>(
                                      &card, std::move(blocking), nullptr, GlobalEnums::DirectionType::None),
                                  true));
}

void DropZonePlayerController::ShowFloatingMessageAndHide(const std::string& text)
{
    if (FloatingMessages)
        FloatingMessages->ShowFloatingMessage(text);
    // The card is refused even when there is no message service, so the drag still ends.
    RefuseDraggedCard();
}

// Without a localization storage the key itself is shown.
std::string DropZonePlayerController::Text(std::string_view key) const
{
    return Localization ? Localization->GetText(key) : std::string(key);
}

bool DropZonePlayerController::HasBackpackRoomFor(std::size_t itemsToMove) const
{
    const DropZoneController* backpack =
        Manager ? Manager->GetDropZoneController(DropZoneType::Backpack) : nullptr;
    if (!backpack)
    {
        // Without the backpack on screen the worn items would have nowhere to go.
        Engine::Log::Warning("No backpack zone to take the unequipped items");
        return false;
    }
    // With 20 places and 20 cards, a card dragged from the backpack makes free 1: one worn item
    // fits, two do not. A card from another zone leaves it at 0.
    int free = backpack->MaxCardsAmount() - backpack->CardsCount;
    const DraggableCardController* dragged = Manager->CurrentDraggedCard();
    if (dragged && dragged->InitialDropZone == DropZoneType::Backpack)
        ++free;
    // Compared as int on purpose: a backpack over its limit gives a negative free, which as an
    // unsigned number would look like plenty of room.
    return free >= static_cast<int>(itemsToMove);
}

void DropZonePlayerController::ShowBackpackFull()
{
    ShowFloatingMessageAndHide(Text("label_cant_unequip") + "\n" + Text("floating_message_backpack_full"));
}

// Creates the items in the backpack by type and id, skipping null entries and not waiting for the
// spawns. Manager must be set, since it is used here without a check.
void DropZonePlayerController::SpawnIntoBackpack(const Player::PlayerCards::BlockingCards& items)
{
    DropZoneController* backpack = Manager->GetDropZoneController(DropZoneType::Backpack);
    if (!backpack)
        return;
    for (const auto& item : items)
        if (item)
            Engine::Forget(backpack->SpawnCard(item->CardType, item->CardId));
}

void DropZonePlayerController::PlayEquipSound()
{
    if (AudioModule)
        AudioModule->Play(Utils::Modules::AudioTypeSound::Equip);
}

// Needs SignalBus set beforehand. The handler captures this zone, so the subscription is kept in
// _slotSubscription, and OnDestroy drops it before the base class cleans up.
void DropZonePlayerController::SubscribeSlotRefresh(CardType equipmentType)
{
    _slotSubscription = SignalBus->SubscribeScoped<GameEvents::PlayerEquipmentChangedSignal>(
        [this, equipmentType](const GameEvents::PlayerEquipmentChangedSignal& signal)
        {
            if (signal.EquipmentType == equipmentType)
                UpdateSlot();
        });
}

void DropZonePlayerController::UpdateSlot()
{
    if (SlotItem)
        Engine::Forget(SlotItem->UpdateItem());
}

void DropZonePlayerController::OnDestroy()
{
    _slotSubscription.Reset();
    DropZoneController::OnDestroy();
}

// Settles a slot drop after the equip attempt. A direct success skips to the shared ending;
// otherwise the worn items must fit in the backpack and `change` must succeed, and each failure
// returns early with the card refused and nothing spawned.
void DropZonePlayerController::FinishSlotEquip(bool isAdded, Player::PlayerCards::BlockingCards blocking,
                                               const std::string& message,
                                               const std::function<bool(std::size_t)>& change)
{
    if (!isAdded)
    {
        if (blocking.empty())
        {
            if (message.empty())
                RefuseDraggedCard();
            else
                ShowFloatingMessageAndHide(Text(message));
            return;
        }
        // The worn items go to the backpack: never when it cannot hold them all.
        if (!HasBackpackRoomFor(blocking.size()))
        {
            ShowBackpackFull();
            return;
        }
        if (!change(blocking.size()))
        {
            RefuseDraggedCard();
            return;
        }
    }
    // The dragged card is used up before the worn items are spawned, because HasBackpackRoomFor
    // may have counted its place as free. On a direct equip with no blockers the spawn loop has
    // nothing to do.
    UseUpDraggedCard();
    SpawnIntoBackpack(blocking);
    UpdateSlot();
    PlayEquipSound();
}

} // namespace Cindervault::GameLogic
