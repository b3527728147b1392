/*
 * Turns a card dropped on a monster into damage, a debuff or the card's own action. While the zone
 * is shown it is registered with the drag manager, and the start of a fitting drag switches on its
 * hit area. OnDrop checks the card again, then handles potion, spell and memory card in turn,
 * ending in either refusal or use. Played cards reach the monster through the IMonsterTarget
 * methods, which forward to the monster and its debuff controller.
 */
#include "game/battle/zones/DropZoneMonster.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Image.h"
#include "game/battle/cards/CardMemory.h"
#include "game/battle/cards/CardPotion.h"
#include "game/battle/cards/CardSpell.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/monsters/MonsterDebuffController.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/player/perks/PlayerPerksManager.h"

#include <algorithm>

namespace Cindervault::GameLogic
{

using Utils::BalanceConverterExtensions;

// The image is clear and starts with its raycast target off, so a new zone blocks no pointer until
// a drag it accepts begins. The monster and the controller are kept as plain pointers, which the
// zone does not own.
DropZoneMonster& DropZoneMonster::Build(Engine::GameObject& cardRoot, CardMonster& monster,
                                        MonsterDebuffController* debuffController)
{
    Engine::GameObject& object = cardRoot.CreateChild("MonsterDropZone");
    object.Transform().SetAnchors({0, 0}, {1, 1});
    object.Transform().SetSizeDelta({0, 0});
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(Engine::Color::Clear());
    image.SetRaycastTarget(false);
    Settings settings;
    settings.DropZoneType = GlobalEnums::DropZoneType::Monster;
    settings.MaxCardsAmount = 1;
    settings.SupportedCardTypes = {GlobalEnums::CardType::Memory, GlobalEnums::CardType::Potion,
                                   GlobalEnums::CardType::Spell};
    settings.IsNeedToAddPlaceholder = false;
    Parts parts;
    parts.Monster = &monster;
    parts.DebuffController = debuffController;
    parts.DropZoneImage = &image;
    return object.AddComponent<DropZoneMonster>(std::move(settings), parts);
}

void DropZoneMonster::Inject(Engine::Container& container)
{
    _effectsManager = container.TryResolve<Effects::EffectsManager>();
    _perksManager = container.TryResolve<Player::PlayerPerksManager>();
    // A monster shown without drag and drop (a window, a test of the monster alone) takes no cards.
    auto* manager = container.TryResolve<DragAndDropManager>();
    auto* signalBus = container.TryResolve<Engine::SignalBus>();
    // Both services are needed; the card pool may be null.
    if (manager && signalBus)
        SetServices(*signalBus, *manager, container.TryResolve<Cards::CardsPoolManager>());
}

// Registration can happen here or in OnEnable, whichever first finds both the zone shown and
// Manager set. The _isRegistered flag keeps the second one from adding the zone twice.
void DropZoneMonster::SetUpZone()
{
    SubscribeDragSignals();
    SetHitArea(false);
    _isForceLocked = false;
    // Injected while already shown: the zone counts from now.
    if (IsActiveAndEnabled() && Manager && !_isRegistered)
    {
        Manager->AddDropZone(this);
        _isRegistered = true;
    }
}

void DropZoneMonster::OnEnable()
{
    // Counted on each enable, even before Manager is set, so a number kept from an earlier showing
    // no longer matches the current one.
    ++_appearance;
    if (Manager && !_isRegistered)
    {
        Manager->AddDropZone(this);
        _isRegistered = true;
    }
}

// Undoes what a showing may have left behind: the force lock, a hit area still on from a drag, and
// the registration. The flag is cleared even without a Manager, so the next OnEnable can register
// again.
void DropZoneMonster::OnDisable()
{
    _isForceLocked = false;
    SetHitArea(false);
    if (Manager && _isRegistered)
        Manager->RemoveDropZone(this);
    _isRegistered = false;
}

// A force lock refuses every card, memory cards included. For the others, an engaged result from
// IsConsumableOfKinds is final, true or false, and an empty one falls through to refusal.
bool DropZoneMonster::IsNeedHandleDrag(const Cards::CardBase* card) const
{
    if (_isForceLocked || !card)
        return false;
    if (dynamic_cast<const Cards::CardMemory*>(card))
        return true;
    if (const std::optional<bool> consumable =
            IsConsumableOfKinds(card, _parts.SupportedPotions, _parts.SupportedSpells))
        return *consumable;
    return false;
}

void DropZoneMonster::OnCardBeginDrag(const GameEvents::CardBeginDragSignal& signal)
{
    const Cards::CardBase* card = CardOf(signal.DraggableCardController);
    // A dead or fleeing monster takes nothing: its hit area stays off.
    if (!card || !IsNeedHandleDrag(card) || !IsAlive())
        return;
    DropZoneController::OnCardBeginDrag(signal);
    SetHitArea(true);
}

// Runs for every drag, including those the zone ignored at the start, so the hit area cannot stay
// on after a drag.
void DropZoneMonster::OnCardEndDrag()
{
    DropZoneController::OnCardEndDrag();
    SetHitArea(false);
}

void DropZoneMonster::OnDrop(Engine::PointerEventData& /*eventData*/)
{
    if (!Manager || !Manager->IsDraggingNow())
        return;
    Cards::CardBase* card = CardOf(Manager->CurrentDraggedCard());
    // What would do nothing here goes back, never used up.
    if (!card || !IsNeedHandleDrag(card) || !IsAlive())
    {
        RefuseDraggedCard();
        return;
    }
    if (auto* potion = dynamic_cast<Cards::CardPotion*>(card))
    {
        // The cast gives null both for a missing potion_info and for one of another type, so
        // either case is refused before any debuff is added.
        const auto* info = dynamic_cast<const Storages::Datas::CardPotionDebuffInfo*>(
            potion->PotionConfig()->potion_info.get());
        if (!info || !info->debuff_data)
        {
            RefuseDraggedCard();
            return;
        }
        AddDebuff(info->debuff_data);
        if (_effectsManager)
            _effectsManager->ShowEffect(potion->Transform().WorldPosition(),
                                        GlobalEnums::EffectType::PotionPoison);
        UseUpDraggedCard();
        return;
    }
    if (auto* spell = dynamic_cast<Cards::CardSpell*>(card))
    {
        // Comes before the damage: a spell that fails to apply goes back and leaves the monster's
        // health alone.
        if (!spell->TryApplyCard())
        {
            RefuseDraggedCard();
            return;
        }
        std::string damage = spell->SpellConfig()->spell_value;
        // The perk changes only this local copy of the damage, by the share that GetPercent works
        // out from the perk's value; the spell's config keeps its own number. Without the perk the
        // configured string is passed on unchanged, without rounding.
        if (_perksManager && _perksManager->HasActivePerk(GlobalEnums::PlayerPerkType::Pyromaniac))
            damage = BalanceConverterExtensions::RoundNumberWithPrefix(
                BalanceConverterExtensions::ChangeNumberWithPrefix(
                    damage,
                    BalanceConverterExtensions::GetPercent(
                        damage, _perksManager->GetActivePerkValue(GlobalEnums::PlayerPerkType::Pyromaniac))),
                "0.##");
        ApplyHpChange(damage, GlobalEnums::EffectType::None, {0, 0}, 0);
        if (_effectsManager)
            _effectsManager->ShowEffect(spell->Transform().WorldPosition(),
                                        GlobalEnums::EffectType::SpellFireball);
        UseUpDraggedCard();
        return;
    }
    // Used without a null check, so the potion and spell branches above must return for whatever
    // IsConsumableOfKinds accepts, leaving only memory cards here.
    auto* memory = dynamic_cast<Cards::CardMemory*>(card);
    // Remembered before the card acts, because the comparison below needs to know which card was
    // being dragged at the time of the drop.
    DraggableCardController* dragged = Manager->CurrentDraggedCard();
    if (!memory->TryApplyCard(*this))
    {
        RefuseDraggedCard();
        return;
    }
    // A blow that ends the battle puts the hand away at once, this card with it; it was still played here.
    if (Manager->CurrentDraggedCard() != dragged)
    {
        // UseUpDraggedCard works on the current drag, which is no longer this card's, so only the
        // change of zone is announced here.
        if (SignalBus && dragged)
            SignalBus->Fire(GameEvents::CardChangedZoneSignal(dragged, GlobalEnums::DropZoneType::BattleCards,
                                                              DropZoneType()));
        return;
    }
    UseUpDraggedCard();
    // The drag is over for everyone listening, before the card's own end of drag says so again.
    if (SignalBus)
        SignalBus->Fire(GameEvents::CardEndDragSignal(true));
}

void DropZoneMonster::ApplyHpChange(const std::string& damage, GlobalEnums::EffectType effectType,
                                    Engine::Vec2 effectPosition, float delay)
{
    if (_parts.Monster)
        _parts.Monster->ApplyHpChange(damage, effectType, effectPosition, delay);
}

// Does nothing when the monster, the controller or the data is missing. HandleDebuffData may also
// return an empty result, and then no debuff is added.
void DropZoneMonster::AddDebuff(const std::shared_ptr<const Storages::Datas::CardDebuffData>& debuffData)
{
    if (!_parts.Monster || !_parts.DebuffController || !debuffData)
        return;
    if (auto debuff = _parts.DebuffController->HandleDebuffData(*_parts.Monster, debuffData))
        _parts.DebuffController->AddDebuff(std::move(debuff));
}

// The order matters: the pointer is tested first, then whether the monster is destroyed, and only
// then its battle state.
bool DropZoneMonster::IsAlive() const
{
    return _parts.Monster && !_parts.Monster->IsDestroyed() && _parts.Monster->IsInBattle();
}

// Gives the monster card's own rectangle, and falls back to the zone's when no monster is set.
const Engine::RectTransform& DropZoneMonster::HitArea() const
{
    return _parts.Monster ? _parts.Monster->Transform() : Transform();
}

} // namespace Cindervault::GameLogic
