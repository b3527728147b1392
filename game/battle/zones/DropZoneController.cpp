/*
 * Gives a zone its shared behaviour: holding cards, spawning them from the pool and reacting to a
 * dragged card. SetServices has to come first, as it stores the bus, manager and pool and then
 * runs SetUp. A spawn goes from the pool through AddCard and the card's initialization to a
 * CardChangedZoneSignal. During a drag, the begin and end signals switch the zone's visual hints,
 * while pointer events are checked against the manager's current card and passed on to the
 * manager.
 */
#include "game/battle/zones/DropZoneController.h"

#include "engine/async/Awaiters.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardPotion.h"
#include "game/battle/cards/CardSpell.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DropZoneVisual.h"
#include "game/foundation/signals/CardSignals.h"

#include <algorithm>

namespace Cindervault::GameLogic
{

using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;

// Gives null for a null controller as well as for an object without a CardBase, so callers can
// test the result alone.
Cards::CardBase* CardOf(const DraggableCardController* controller)
{
    return controller ? controller->Object().GetComponent<Cards::CardBase>() : nullptr;
}

void DropZoneController::Inject(Engine::Container& container)
{
    SetServices(container.Resolve<Engine::SignalBus>(), container.Resolve<DragAndDropManager>(),
                container.TryResolve<Cards::CardsPoolManager>());
}

void DropZoneController::SetServices(Engine::SignalBus& signalBus, DragAndDropManager& manager,
                                     Cards::CardsPoolManager* pool)
{
    SignalBus = &signalBus;
    Manager = &manager;
    PoolManager = pool;
    // Runs last because SetUp uses SignalBus and Manager at once.
    SetUp();
}

void DropZoneController::SetUp()
{
    // A zone that does not register itself gets no drag hints from here and is not added to the
    // manager, but its SetUpZone still runs.
    if (RegistersItself())
    {
        SubscribeDragSignals();
        Manager->AddDropZone(this);
    }
    SetUpZone();
}

void DropZoneController::SubscribeDragSignals()
{
    // Both handlers capture this, so the subscriptions must not outlive the zone; OnDestroy resets
    // them.
    _beginDragSubscription = SignalBus->SubscribeScoped<GameEvents::CardBeginDragSignal>(
        [this](const GameEvents::CardBeginDragSignal& signal) { OnCardBeginDrag(signal); });
    _endDragSubscription =
        SignalBus->SubscribeScoped<GameEvents::CardEndDragSignal>([this](const auto&) { OnCardEndDrag(); });
}

void DropZoneController::UnsubscribeDragSignals()
{
    _beginDragSubscription.Reset();
    _endDragSubscription.Reset();
}

void DropZoneController::OnDestroy()
{
    // The registry holds zones weakly, so a destroyed zone reads as absent there.
    UnsubscribeDragSignals();
}

Engine::GameObject& DropZoneController::DropZoneRoot() const
{
    return _settings.DropZoneRoot ? *_settings.DropZoneRoot : Object();
}

void DropZoneController::AddCard(Engine::RectTransform& cardTransform)
{
    cardTransform.Object().SetParent(&DropZoneRoot(), true);
    cardTransform.SetLocalScale(_settings.CardScale);
    // The count goes up without a check against MaxCardsAmount, so room has to be checked before
    // the card is added.
    ++CardsCount;
}

void DropZoneController::RemoveCard()
{
    // Keeps the count between 0 and the maximum: with a maximum of 5, a count of 0 stays 0 and a
    // count of 7 becomes 5. The inner max keeps the upper bound from falling below 0, which
    // std::clamp does not allow.
    CardsCount = std::clamp(CardsCount - 1, 0, std::max(0, _settings.MaxCardsAmount));
}

Engine::Task<Cards::CardBase*> DropZoneController::SpawnCard(CardType cardType, int cardId)
{
    // A negative index leaves the card at the place among its siblings that AddCard gave it.
    return SpawnCardAt(cardType, cardId, -1);
}

Engine::Task<Cards::CardBase*> DropZoneController::SpawnCardAt(CardType cardType, int cardId,
                                                               int siblingIndex)
{
    if (!PoolManager)
        co_return nullptr;
    Cards::CardBase* card = co_await PoolManager->GetCard(cardType);
    // The card can be destroyed during either wait below, so this reference is checked after each
    // one before the raw pointer is used again.
    Engine::Ref<Cards::CardBase> alive(card);
    AddCard(card->Transform());
    co_await Engine::NextFrame();
    if (!alive)
        co_return nullptr;
    // The card is hidden while it initializes, then gets its earlier state back.
    // DropZoneBattleCards hides the card in AddCard, so there wasActive is false and the card
    // stays hidden until the slot logic shows it.
    const bool wasActive = card->Object().ActiveSelf();
    card->Object().SetActive(false);
    co_await card->Initialize(cardId, this);
    if (!alive)
        co_return nullptr;
    card->Object().SetActive(wasActive);
    // Placed before the change is announced, so the saved order follows the zone's.
    if (siblingIndex >= 0)
        card->Object().SetSiblingIndex(siblingIndex);
    // None as the starting zone marks a card that is new to the battle zones. A card without a
    // drag controller is not announced.
    if (auto* drag = card->Object().GetComponent<DraggableCardController>())
        SignalBus->Fire(GameEvents::CardChangedZoneSignal(drag, DropZoneType::None, DropZoneType()));
    co_return card;
}

void DropZoneController::DestroyCard(Cards::CardBase* card)
{
    if (!card)
        return;
    if (PoolManager)
        PoolManager->ReturnCard(card);
    // Lowered before the signal, so a listener that reads CardsCount sees the zone without this
    // card.
    RemoveCard();
    if (auto* drag = card->Object().GetComponent<DraggableCardController>())
        SignalBus->Fire(GameEvents::CardChangedZoneSignal(drag, DropZoneType(), DropZoneType::None));
}

void DropZoneController::ClearAllCards()
{
    CardsCount = 0;
    // Returning or destroying a child can change the root's child list, so the loop below runs
    // over a copy.
    std::vector<Engine::GameObject*> children;
    for (const auto& child : DropZoneRoot().Children())
        children.push_back(child.get());
    for (Engine::GameObject* child : children)
    {
        // Cards go back to the pool for reuse; other children are destroyed. Neither is announced
        // with a zone change from here.
        if (auto* card = child->GetComponent<Cards::CardBase>())
        {
            if (PoolManager)
                PoolManager->ReturnCard(card);
        }
        else
            GetScene().Destroy(*child);
    }
}

std::vector<Cards::CardBase*> DropZoneController::GetZoneCards() const
{
    std::vector<Cards::CardBase*> cards;
    // Hidden children are skipped, so a card still initializing is missing here although
    // CardsCount already includes it. The order is that of the children.
    for (const auto& child : DropZoneRoot().Children())
        if (child->ActiveSelf())
            if (auto* card = child->GetComponent<Cards::CardBase>())
                cards.push_back(card);
    return cards;
}

std::vector<const Player::ICard*> DropZoneController::GetAllZoneCards() const
{
    std::vector<const Player::ICard*> cards;
    for (Cards::CardBase* card : GetZoneCards())
        cards.push_back(card);
    return cards;
}

std::vector<Engine::Vec2> DropZoneController::GetChildPositions() const
{
    std::vector<Engine::Vec2> positions;
    // Counts active children of any kind, a placeholder included, so this list can be longer than
    // the one from GetZoneCards.
    for (const auto& child : DropZoneRoot().Children())
        if (child->ActiveSelf())
            positions.push_back(child->Transform().WorldPosition());
    return positions;
}

bool DropZoneController::IsCardSupported(CardType cardType) const
{
    // An empty list supports no card type at all.
    return std::find(_settings.SupportedCardTypes.begin(), _settings.SupportedCardTypes.end(), cardType) !=
           _settings.SupportedCardTypes.end();
}

void DropZoneController::AddPlaceholder(Engine::RectTransform& placeholderTransform)
{
    // A zone that wants no placeholder leaves it under its current parent.
    if (!_settings.IsNeedToAddPlaceholder)
        return;
    placeholderTransform.SetLocalScale(_settings.CardScale);
    placeholderTransform.Object().SetParent(&DropZoneRoot(), false);
}

bool DropZoneController::IsTouchValid(const Engine::PointerEventData& eventData) const
{
    // Only the finger that drags the card counts; the others are ignored by every zone.
    const DraggableCardController* card = Manager ? Manager->CurrentDraggedCard() : nullptr;
    // If pointer 0 drags the card, an event from pointer 1 gives false. With no card being
    // dragged, or once its pointer event has been emptied, the answer is false too.
    return card && card->CurPointerEventData && card->CurPointerEventData->PointerId == eventData.PointerId;
}

bool DropZoneController::IsDraggedCardSupported() const
{
    const DraggableCardController* card = Manager ? Manager->CurrentDraggedCard() : nullptr;
    return card && IsCardSupported(card->CardType);
}

void DropZoneController::HideDraggedCardSelection() const
{
    if (Cards::CardBase* view = CardOf(Manager ? Manager->CurrentDraggedCard() : nullptr))
        view->HideSelection();
}

void DropZoneController::UseUpDraggedCard() const
{
    // The card went to the zone that used it up, whichever zone the pointer entered last.
    Manager->DropCardWithDestroy(DropZoneType::None, DropZoneType());
}

void DropZoneController::RefuseDraggedCard() const
{
    // The selection is found through the manager's current card, so it is hidden before the
    // manager is told to send that card back.
    HideDraggedCardSelection();
    Manager->DropCardToInitialDropZone();
}

void DropZoneController::SetHitArea(bool isOn) const
{
    // A zone under a group that allows no interaction (a tutorial's lock) takes no drops.
    if (_hitAreaImage)
        _hitAreaImage->SetRaycastTarget(isOn &&
                                        Engine::CanvasGroup::For(_hitAreaImage->Object()).Interactable);
}

bool DropZoneController::IsHitAreaOn() const
{
    return _hitAreaImage && _hitAreaImage->RaycastTarget();
}

std::optional<bool>
DropZoneController::IsConsumableOfKinds(const Cards::CardBase* card,
                                        const std::vector<GlobalEnums::CardPotionType>& potions,
                                        const std::vector<GlobalEnums::CardSpellType>& spells)
{
    // The answer has three states. A potion or spell gives true if its kind is listed, and false
    // if it is not or if its config is not set. A null card or one of another class gives nullopt,
    // which leaves the decision to the caller.
    if (const auto* potion = dynamic_cast<const Cards::CardPotion*>(card))
        return potion->PotionConfig() &&
               std::ranges::find(potions, potion->PotionConfig()->potion_type) != potions.end();
    if (const auto* spell = dynamic_cast<const Cards::CardSpell*>(card))
        return spell->SpellConfig() &&
               std::ranges::find(spells, spell->SpellConfig()->spell_type) != spells.end();
    return std::nullopt;
}

void DropZoneController::OnCardBeginDrag(const GameEvents::CardBeginDragSignal& signal)
{
    DropZoneVisual* visual = _settings.Visual;
    const DraggableCardController* card = signal.DraggableCardController;
    if (!visual || !card)
        return;
    // A card that started in this zone gets no hint, since it would only be coming back.
    if (card->InitialDropZone == DropZoneType())
        return;
    // Type is tested before room, so an unsupported card over a full zone passes false. True means
    // the type fits but the zone cannot take another card.
    if (!IsCardSupported(card->CardType))
        visual->ShowNotSupportedSelection(false);
    else if (!CanAddCard())
        visual->ShowNotSupportedSelection(true);
    else
        visual->ShowSelection(card->CardType);
}

void DropZoneController::OnCardEndDrag()
{
    DropZoneVisual* visual = _settings.Visual;
    if (!visual)
        return;
    visual->HideNotSupportedSelection();
    if (visual->IsSelectionShowed)
        visual->HideSelection();
}

void DropZoneController::OnDrop(Engine::PointerEventData& /*eventData*/)
{
    // An unsupported card is left alone here and the drag stays as it was; the manager carries out
    // an accepted drop.
    if (Manager && Manager->IsDraggingNow() && IsDraggedCardSupported())
        Manager->OnCardDroppedToDropZone(this);
}

void DropZoneController::OnPointerEnter(Engine::PointerEventData& eventData)
{
    if (!Manager || !IsDraggedCardSupported() || !IsTouchValid(eventData))
        return;
    // IsDraggedCardSupported has already shown that there is a current card. It is fetched before
    // the manager is notified, so the scale and selection below apply to the card that entered.
    DraggableCardController* card = Manager->CurrentDraggedCard();
    Manager->OnCardEnteredDropZone(this);
    // Shows the card at the size it would have in this zone; AddCard sets the same scale when the
    // card is added.
    card->CardTransform().SetLocalScale(_settings.CardScale);
    if (_settings.ShowCardSelection)
        if (Cards::CardBase* view = CardOf(card))
            view->ShowSelection(_settings.CardSelectionColor);
}

void DropZoneController::OnPointerExit(Engine::PointerEventData& eventData)
{
    if (!Manager || !IsDraggedCardSupported() || !IsTouchValid(eventData))
        return;
    DraggableCardController* card = Manager->CurrentDraggedCard();
    Manager->OnCardExitedDropZone(this);
    // Without this setting the card keeps this zone's scale after leaving, until something else
    // sets it.
    if (_settings.ScaleToOneOnExit)
        card->CardTransform().SetLocalScale(1.0f);
    if (_settings.ShowCardSelection)
        if (Cards::CardBase* view = CardOf(card))
            view->HideSelection();
}

} // namespace Cindervault::GameLogic
